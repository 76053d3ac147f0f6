// Decides what becomes of each record: ignored, a country error, or counted.
#pragma once

#include <array>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/AnalysisTexts.h"
#include "engine/CurrentRecord.h"
#include "engine/Session.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

inline constexpr const char* IgnoreMarker = "ZELVORA-IGNORE";

// The rows that DXCC codes led to during one run: a log names the same few hundred entities
// again and again. A row inserted for a deleted entity moves the rows after it, so an
// insertion forgets them all; a run keeps one, as nothing else changes the rows meanwhile.
class CountryRowMemo {
  public:
    static constexpr int kUnknown = -2;

    CountryRowMemo() { Forget(); }
    // kUnknown until remembered; code 1 to NumOfEntities.
    int Row(int code) const { return rows_[static_cast<std::size_t>(code)]; }
    void Remember(int code, int row) { rows_[static_cast<std::size_t>(code)] = row; }
    void Forget() { rows_.fill(kUnknown); }

  private:
    std::array<int, NumOfEntities + 1> rows_;
};

// May change record.TempCountry (the "[No country enterred]" placeholder). `rows`, when
// given, must live no longer than the run.
void DisposeRecord(Session& session, CurrentRecord& record, AnalysisView& view,
                   CountryRowMemo* rows = nullptr);

// Opens the Country Errors window when there are errors, then tells about ignored contacts.
void EndOfRunReport(const Session& session, AnalysisView& view, DialogService& dialogs);

}  // namespace zelvora
