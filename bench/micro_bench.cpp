// Micro benchmarks of the per-record work: the country lookup in its three shapes (by
// code, by listed name, by a name that needs the rewrite tables) and one record's way
// through the disposition, and placing a call by its prefix (with the system's prefix file,
// when it is installed).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/AdifNormaliser.h"
#include "engine/CurrentRecord.h"
#include "engine/RecordDisposition.h"
#include "engine/Session.h"
#include "reference/CallSignLookup.h"
#include "reference/CountryListFile.h"
#include "reference/Lookups.h"

namespace {

class QuietView final : public zelvora::AnalysisView {
  public:
    void UpdateStatus(const std::string&) override {}
};

zelvora::Session& LoadedSession() {
    static zelvora::Session session = [] {
        zelvora::Session s;
        QuietView view;
        zelvora::LoadBuiltInCountries(s.Reference, s.CountryFlags, view);
        return s;
    }();
    return session;
}

void CountryNum(benchmark::State& state, const std::string& country, const std::string& dxcc) {
    zelvora::Session& session = LoadedSession();
    const zelvora::RowInsertion none;
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvora::GetCountryNum(session.Reference, country, dxcc, none));
}
BENCHMARK_CAPTURE(CountryNum, ByCode, std::string(), std::string("230"));
BENCHMARK_CAPTURE(CountryNum, ByName, std::string("Fed. Rep. of Germany"), std::string());
BENCHMARK_CAPTURE(CountryNum, ByEquivalent, std::string("Germany"), std::string());
BENCHMARK_CAPTURE(CountryNum, BySubstitute, std::string("Saint Helena Island"), std::string());
BENCHMARK_CAPTURE(CountryNum, Unknown, std::string("Atlantis"), std::string());

zelvora::CurrentRecord SampleRecord(const std::string& call, bool confirmed) {
    zelvora::CurrentRecord r;
    r.TempCall = call;
    r.TempBand = "20M";
    r.TempDXCC = "291";
    r.TempCountry = "UNITED STATES";
    r.TempState = "CA";
    r.TempMode = "FT8";
    r.TempDate = "2024/03/15";
    r.TempTime = "12:34";
    r.TempLOTWQSL = confirmed ? "Y" : "N";
    return r;
}

// The same unconfirmed station again: the slots list it already.
void DisposeRepeatedCall(benchmark::State& state) {
    zelvora::Session session;
    QuietView view;
    zelvora::LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
    const zelvora::CurrentRecord sample = SampleRecord("W1AW", false);
    for (auto _ : state) {
        zelvora::CurrentRecord r = sample;
        zelvora::DisposeRecord(session, r, view);
    }
}
BENCHMARK(DisposeRepeatedCall);

// A new station each time, never confirmed: every slot's list grows.
void DisposeDistinctCalls(benchmark::State& state) {
    zelvora::Session session;
    QuietView view;
    zelvora::LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
    zelvora::CurrentRecord r = SampleRecord("", false);
    std::uint64_t n = 0;
    for (auto _ : state) {
        r.TempCall = "K" + std::to_string(n++);
        zelvora::DisposeRecord(session, r, view);
    }
}
BENCHMARK(DisposeDistinctCalls);

void DisposeConfirmed(benchmark::State& state) {
    zelvora::Session session;
    QuietView view;
    zelvora::LoadBuiltInCountries(session.Reference, session.CountryFlags, view);
    const zelvora::CurrentRecord sample = SampleRecord("W1AW", true);
    for (auto _ : state) {
        zelvora::CurrentRecord r = sample;
        zelvora::DisposeRecord(session, r, view);
    }
}
BENCHMARK(DisposeConfirmed);

void CallDxcc(benchmark::State& state, const std::string& call) {
    static const zelvora::CallSignLookup lookup = [] {
        zelvora::CallSignLookup l;
        l.Load(zelvora::SystemPrefixFile);
        return l;
    }();
    if (lookup.Empty()) {
        state.SkipWithError("no prefix file");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(lookup.DxccOf(call));
}
BENCHMARK_CAPTURE(CallDxcc, Plain, std::string("DL1ABC"));
BENCHMARK_CAPTURE(CallDxcc, Portable, std::string("VP2V/K1ABC/P"));

void GetValueOfLine(benchmark::State& state) {
    const std::string line = "<QSO_DATE:8:D>20240315";
    for (auto _ : state) benchmark::DoNotOptimize(zelvora::GetValue(line));
}
BENCHMARK(GetValueOfLine);

}  // namespace

BENCHMARK_MAIN();
