#include "EngineTest.h"

#include "base/Strings.h"
#include "engine/LogReader.h"
#include "engine/WorkingFile.h"
#include "reference/CountryListFile.h"
#include "reference/ReferenceTables.h"

namespace zelvora::test {

std::vector<std::string> WorkingFiles() {
    return FolderNames(TemporaryFolder(), WorkingFilePrefix);
}

EngineTest::EngineTest() {
    LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
}

bool EngineTest::Analyze(const std::string& logText, const std::string& name) {
    WriteFile(name, logText);
    return ReadFile(session, name, view, dialogs);
}

int EngineTest::Row(const std::string& countryName) const {
    return session.Reference.FindCountryUpper(UpperCase(countryName));
}

bool EngineTest::Worked(const std::string& countryName) const {
    return session.Tallies.Worked(session.Tallies.CountrySlot(Row(countryName), mixed, any));
}

}  // namespace zelvora::test
