// The fixture of the engine tests: the built-in country list and an empty call-sign lookup,
// in a scratch folder; each Analyze is a new analysis of a log written there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Analysis.h"
#include "reference/CallSignLookup.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceData.h"
#include "reference/ReferenceTables.h"
#include "support/AdifText.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace zelvora::test {

// The same text in UTF-16 with the byte-order mark of the given order.
std::string Utf16(const std::string& utf8, bool bigEndian);

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();

    // Writes the log and analyses it; false when the run gave an error (in `outcome`).
    bool Analyze(const std::string& logText, const std::string& name = "log.adi",
                 const ProgressHook& progress = {});
    // The last run's result; the test stops when there is none.
    const AnalysisResult& Result() const;
    // The row of the result's entity of that name, a deleted entity's included; -1 for none.
    int Row(const std::string& entityName) const;
    SlotText Slot(const std::string& entityName, int band = mixed, int mode = any) const;
    // Whether the entity of that name was worked at all (Mixed, Any Mode).
    bool Worked(const std::string& entityName) const;
    const std::vector<std::string>& Errors() const {
        return Result().SetAside.CountryErrors.ByCountry.Entries();
    }

    ScratchFolder folder;
    ReferenceData reference;
    CountryListFlags flags;
    CallSignLookup calls;
    AnalysisOutcome outcome;
};

}  // namespace zelvora::test
