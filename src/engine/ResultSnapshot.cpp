/*
 * Flattens an analysis result into a list of slots, writes that list as lines of TAB-separated
 * text and reads it back. SnapshotOf leaves out slots neither worked nor confirmed; WriteSnapshot
 * puts a version line, a log line and a bands line before one line per slot, and ReadSnapshot
 * expects them in just that order. Writer and reader share the field order with nothing but
 * position to tell the fields apart, so a change to one side needs the same change to the other
 * and a new first line. ReadSnapshot gives back a whole record or none.
 */
#include "engine/ResultSnapshot.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/FileReplacement.h"
#include "base/LineReader.h"
#include "base/Strings.h"
#include "base/UserTexts.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

namespace {

constexpr std::string_view kFirstLine = "Zelvora analysis record 1";
// "slot", the kind, key, name, band, mode and sources make 7 fields; three contacts of call, date
// and time make 9 more.
constexpr std::size_t kSlotFields = 16;

SnapshotContact ContactOf(const std::optional<Contact>& contact) {
    if (!contact) return {};
    return {contact->call, contact->date, contact->time};
}

// Fields are TAB-separated; a log's text could hold a TAB or a line break.
std::string Field(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

// Keeps empty pieces, so n TABs give n + 1 fields: "a", TAB, TAB, "b" gives "a", "" and "b", and
// an empty line gives one empty field. The views point into the caller's line and die with it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t tab = line.find('\t');
        out.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
}

// Worked and confirmed by LoTW gives "WL". The "-" keeps the field from being empty when nothing
// applies; ParseSlot skips it.
std::string SourcesText(const SnapshotSlot& slot) {
    std::string out;
    if (slot.worked) out += 'W';
    if ((slot.sources & LotwSource) != 0) out += 'L';
    if ((slot.sources & CardSource) != 0) out += 'C';
    return out.empty() ? "-" : out;
}

// Records written before dates took the ISO form hold "2024/03/15"; they are read as
// "2024-03-15", so that they compare and show as the new ones.
std::string ContactDate(std::string_view date) {
    std::string out(date);
    if (out.size() == 10 && out[4] == '/' && out[7] == '/') out[4] = out[7] = '-';
    return out;
}

std::optional<SnapshotSlot> ParseSlot(std::string_view line) {
    const std::vector<std::string_view> f = SplitTabs(line);
    // The count is tested first: every f[...] below relies on all sixteen fields being there.
    if (f.size() != kSlotFields || f[0] != "slot" || (f[1] != "DX" && f[1] != "WAS"))
        return std::nullopt;
    SnapshotSlot slot;
    slot.kind = f[1] == "DX" ? AnalysisKind::DX : AnalysisKind::WAS;
    slot.key = f[2];
    slot.name = f[3];
    slot.band = f[4];
    slot.mode = f[5];
    // The letters may come in any order. An unknown one refuses the line rather than losing what
    // it meant.
    for (const char c : f[6]) {
        if (c == 'W')
            slot.worked = true;
        else if (c == 'L')
            slot.sources |= LotwSource;
        else if (c == 'C')
            slot.sources |= CardSource;
        else if (c != '-')
            return std::nullopt;
    }
    // Same order as in WriteSnapshot. The contacts start at fields 7, 10 and 13, so the last time
    // is field 15.
    SnapshotContact* contacts[] = {&slot.first, &slot.lotw, &slot.card};
    for (std::size_t i = 0; i < 3; ++i)
        *contacts[i] = {std::string(f[7 + 3 * i]), ContactDate(f[8 + 3 * i]),
                        std::string(f[9 + 3 * i])};
    return slot;
}

}  // namespace

bool SnapshotSlot::WholeRow() const {
    return band == "Mixed" && mode == Mode[AnyMode];
}

ResultSnapshot SnapshotOf(const AnalysisResult& result, std::string logPath) {
    ResultSnapshot out;
    out.logPath = std::move(logPath);
    out.bands = result.Bands;
    const TallyStore& tallies = result.Tallies;
    // A slot is a few hundred bytes: growing the vector would copy a large log's thousands.
    const auto kept = [&](TallyStore::SlotId id) {
        return tallies.Worked(id) || tallies.Sources(id) != NoSource;
    };
    // Counts with the same test the filling loop uses, so the reserve fits what is added. List
    // order makes no difference to a count, so rows are taken by number here, without RowAt.
    std::size_t count = 0;
    for (const AnalysisKind kind : {AnalysisKind::DX, AnalysisKind::WAS})
        for (int row = 0; row < result.RowCount(kind); ++row)
            for (int band = 0; band < static_cast<int>(result.Bands.size()); ++band)
                for (int mode = 0; mode < Modes; ++mode)
                    count += kept(result.Slot(kind, row, band, mode)) ? 1 : 0;
    out.records.reserve(count);
    for (const AnalysisKind kind : {AnalysisKind::DX, AnalysisKind::WAS}) {
        for (int place = 0; place < result.RowCount(kind); ++place) {
            // `place` is the position in the list, `row` the number that Slot, RowName and the
            // tables take. Going by place gives the records their list order.
            const int row = result.RowAt(kind, place);
            std::string key;
            if (kind == AnalysisKind::WAS) {
                key = StateAbbr[static_cast<std::size_t>(row)];
            } else {
                const EntityRow& entity = result.Entities[static_cast<std::size_t>(row)];
                // Code 0 means the entity has none; "0" as a key would make all such entities look
                // like one.
                key = entity.dxcc != 0 ? std::to_string(entity.dxcc) : entity.name;
            }
            for (int band = 0; band < static_cast<int>(result.Bands.size()); ++band) {
                for (int mode = 0; mode < Modes; ++mode) {
                    const TallyStore::SlotId id = result.Slot(kind, row, band, mode);
                    if (!kept(id)) continue;
                    SnapshotSlot& slot = out.records.emplace_back();
                    slot.kind = kind;
                    slot.key = key;
                    slot.name = result.RowName(kind, row);
                    slot.band = result.Bands[static_cast<std::size_t>(band)];
                    slot.mode = Mode[static_cast<std::size_t>(mode)];
                    slot.worked = tallies.Worked(id);
                    slot.sources = tallies.Sources(id);
                    // Each of the three may be missing, as for a slot worked but not confirmed;
                    // ContactOf then leaves three empty texts, which are written as empty fields.
                    slot.first = ContactOf(tallies.FirstContact(id));
                    slot.lotw = ContactOf(tallies.FirstConfirmation(id, LotwSource));
                    slot.card = ContactOf(tallies.FirstConfirmation(id, CardSource));
                }
            }
        }
    }
    return out;
}

// FNV-1a: the same name for the same path on every machine and build.
std::string SnapshotFileName(std::string_view logPath) {
    // This start value and the multiplier below are the 64-bit FNV-1a constants. With others,
    // records already saved would no longer be found under their names.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : logPath) {
        // Plain char is signed on some platforms: a byte from 0x80 up would be sign-extended and
        // change the upper bits of the hash, giving another name there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Sixteen digits, padded with zeros, and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return "LastAnalysis-" + std::string(hex) + ".txt";
}

std::optional<ResultSnapshot> ReadSnapshot(const std::string& file, std::string_view logPath) {
    LineReader reader(file, 1 << 16, LineReader::Utf16::AsBytes, LineReader::OtherBytes::AsBytes);
    if (!reader.IsOpen()) return std::nullopt;
    std::string line;
    if (!reader.ReadLine(line) || line != kFirstLine) return std::nullopt;
    // Two paths could share a hash and so a file name; this line tells them apart. The path goes
    // through Field because the writer's did: one with a TAB would otherwise never match its own
    // record.
    if (!reader.ReadLine(line) || line != "log\t" + Field(logPath)) return std::nullopt;
    ResultSnapshot out;
    out.logPath = logPath;
    std::error_code error;
    // The size serves only the reserve, so a failure here costs some copying and not the record.
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (!error) out.records.reserve(static_cast<std::size_t>(bytes / 80));  // about a line's
    if (!reader.ReadLine(line) || !line.starts_with("bands\t")) return std::nullopt;
    // 6 is the length of "bands" and its TAB.
    for (const std::string_view band : SplitTabs(std::string_view(line).substr(6)))
        out.bands.emplace_back(band);
    while (reader.ReadLine(line)) {
        std::optional<SnapshotSlot> slot = ParseSlot(line);
        // One bad line refuses the whole record: with a slot missing, the comparison would report
        // it as a change.
        if (!slot) return std::nullopt;
        out.records.push_back(std::move(*slot));
    }
    // A failed read can end the loop as the file's end does; without this test a record cut short
    // would pass for a whole one.
    if (reader.ReadError() != 0) return std::nullopt;
    return out;
}

// Every text goes through Field, since a TAB inside a name would make a seventeenth field and
// ParseSlot would refuse the line. Such a text reads back with a space in its place.
int WriteSnapshot(const std::string& file, const ResultSnapshot& snapshot) {
    return ReplaceTextFile(file, [&](TextWriter& out) {
        out.WriteLine(kFirstLine);
        out.WriteLine("log\t" + Field(snapshot.logPath));
        std::string line = "bands";
        for (const std::string& band : snapshot.bands) line.append("\t").append(Field(band));
        out.WriteLine(line);
        for (const SnapshotSlot& slot : snapshot.records) {
            line.assign("slot\t").append(slot.kind == AnalysisKind::DX ? "DX" : "WAS");
            for (const std::string* text : {&slot.key, &slot.name, &slot.band, &slot.mode})
                line.append("\t").append(Field(*text));
            line.append("\t").append(SourcesText(slot));
            for (const SnapshotContact* c : {&slot.first, &slot.lotw, &slot.card})
                line.append("\t")
                    .append(Field(c->call))
                    .append("\t")
                    .append(Field(c->date))
                    .append("\t")
                    .append(Field(c->time));
            out.WriteLine(line);
        }
    });
}

std::string RecordNotSavedText(int errorNumber, const std::string& file) {
    return "The record of this analysis for What's New could not be saved (" +
           WriteErrorText(errorNumber, file) +
           "). The lists are complete; the next What's New will compare with the last record "
           "saved.";
}

}  // namespace zelvora
