// The fixture of the engine tests: a session holding the built-in list, in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Session.h"
#include "support/AdifText.h"
#include "support/Files.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"

namespace zelvora::test {

// The analysis working files left in the temporary folder.
std::vector<std::string> WorkingFiles();

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();

    // Writes the log and runs ReadFile on it.
    bool Analyze(const std::string& logText, const std::string& name = "log.adi");
    int Row(const std::string& countryName) const;  // position of a name in Country
    // Whether the entity of that name was worked at all (Mixed, Any Mode).
    bool Worked(const std::string& countryName) const;

    ScratchFolder folder;
    Session session;
    RecordingView view;
    RecordingDialogs dialogs;
};

}  // namespace zelvora::test
