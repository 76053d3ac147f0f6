// Micro benchmarks of the per-record work: the country lookup in its three shapes (by
// code, by listed name, by a name that needs the rewrite tables) and one record's way
// through the disposition, and placing a call by its prefix (with the system's prefix file,
// when it is installed).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/CurrentRecord.h"
#include "engine/EntityRows.h"
#include "engine/FieldValue.h"
#include "engine/RecordDisposition.h"
#include "reference/CallSignLookup.h"
#include "reference/CountryListFile.h"

namespace {

// A record placed and counted, as a run does it.
void Dispose(zelvora::RunTallies& run, zelvora::CurrentRecord& record) {
    zelvora::Placement placement;
    if (zelvora::PlaceRecord(run, record, placement)) zelvora::CountRecord(run, record, placement);
}

class QuietView final : public zelvora::AnalysisView {
  public:
    void UpdateStatus(const std::string&) override {}
};

const zelvora::ReferenceData& LoadedReference() {
    static const zelvora::ReferenceData reference = [] {
        zelvora::ReferenceData ref;
        zelvora::CountryListFlags flags;
        QuietView view;
        zelvora::LoadBuiltInCountries(ref, flags, view);
        return ref;
    }();
    return reference;
}

// The rows and tallies of one run, on the built-in list, placing no call by its prefix.
struct Run {
    Run()
        : rows(LoadedReference()), run{LoadedReference(), calls, rows, tallies, setAside, awards} {}
    zelvora::CallSignLookup calls;
    zelvora::EntityRows rows;
    zelvora::TallyStore tallies;
    zelvora::SetAsideLists setAside;
    zelvora::AwardTally awards;
    zelvora::RunTallies run;
};

// A run remembers the row of each code: by code, every look-up but the first is that.
void CountryNum(benchmark::State& state, const std::string& country, const std::string& dxcc) {
    zelvora::EntityRows rows(LoadedReference());
    for (auto _ : state) benchmark::DoNotOptimize(rows.RowOfRecord(country, dxcc));
}
BENCHMARK_CAPTURE(CountryNum, ByCode, std::string(), std::string("230"));
BENCHMARK_CAPTURE(CountryNum, ByName, std::string("Fed. Rep. of Germany"), std::string());
BENCHMARK_CAPTURE(CountryNum, ByEquivalent, std::string("Germany"), std::string());
BENCHMARK_CAPTURE(CountryNum, BySubstitute, std::string("Saint Helena Island"), std::string());
BENCHMARK_CAPTURE(CountryNum, Unknown, std::string("Atlantis"), std::string());

zelvora::CurrentRecord SampleRecord(const std::string& call, bool confirmed) {
    zelvora::CurrentRecord r;
    r.Call = call;
    r.Band = "20M";
    r.Dxcc = "291";
    r.Country = "UNITED STATES";
    r.State = "CA";
    r.Mode = "FT8";
    r.Date = "2024-03-15";
    r.Time = "12:34";
    r.LotwQsl = confirmed ? "Y" : "N";
    return r;
}

// The same unconfirmed station again: the slots list it already.
void DisposeRepeatedCall(benchmark::State& state) {
    Run run;
    const zelvora::CurrentRecord sample = SampleRecord("W1AW", false);
    for (auto _ : state) {
        zelvora::CurrentRecord r = sample;
        Dispose(run.run, r);
    }
}
BENCHMARK(DisposeRepeatedCall);

// A new station each time, never confirmed: every slot's list grows.
void DisposeDistinctCalls(benchmark::State& state) {
    Run run;
    zelvora::CurrentRecord r = SampleRecord("", false);
    std::uint64_t n = 0;
    for (auto _ : state) {
        r.Call = "K" + std::to_string(n++);
        Dispose(run.run, r);
    }
}
BENCHMARK(DisposeDistinctCalls);

void DisposeConfirmed(benchmark::State& state) {
    Run run;
    const zelvora::CurrentRecord sample = SampleRecord("W1AW", true);
    for (auto _ : state) {
        zelvora::CurrentRecord r = sample;
        Dispose(run.run, r);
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

void FieldValueOfLine(benchmark::State& state) {
    const std::string line = "<QSO_DATE:8:D>20240315";
    for (auto _ : state) benchmark::DoNotOptimize(zelvora::FieldValue(line));
}
BENCHMARK(FieldValueOfLine);

}  // namespace

BENCHMARK_MAIN();
