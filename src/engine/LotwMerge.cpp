/*
 * Merges small later answers into a large stored report while holding only the answers in memory.
 * MergeLotwCopy first reads all updates into a list indexed by LotwQsoKey, then streams the base
 * record by record, lets UpdateFields lay a matching update over each, and appends the updates
 * that matched nothing. The "since" values of every header are gathered along the way, and all
 * files must be opened before the new header is written, because it carries the latest of them.
 * Any return before Commit leaves the target as it was.
 */
#include "engine/LotwMerge.h"

#include <cerrno>
#include <filesystem>
#include <unordered_map>

#include "base/FileReplacement.h"
#include "base/Strings.h"
#include "base/UserTexts.h"

namespace zelvora {

namespace {

constexpr const char* kLastQsoRx = "APP_LOTW_LASTQSORX";
constexpr const char* kLastQsl = "APP_LOTW_LASTQSL";

std::string Trimmed(const std::string* value) {
    if (value == nullptr) return {};
    const std::size_t first = value->find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return value->substr(first, value->find_last_not_of(" \t") + 1 - first);
}

std::string UpperTrimmed(const std::string* value) {
    return UpperCase(Trimmed(value));
}

// "2024-05-01 12:34:56" sorts as text; the later of two, empty when both are.
void KeepLater(std::string& kept, const std::string* candidate) {
    // Plain text comparison gives the later time because year, month and day come first with fixed
    // widths; an empty text is smaller than any other, so it never replaces a kept value.
    const std::string value = Trimmed(candidate);
    if (value > kept) kept = value;
}

// The length counts characters, not bytes: "José" is written with length 4 although it takes five
// bytes in UTF-8.
std::string FieldText(const std::string& name, const std::string& value) {
    return "<" + name + ":" + std::to_string(CodePointCount(value)) + ">" + value;
}

bool IsKeyField(const std::string& name) {
    return name == "CALL" || name == "BAND" || name == "MODE" || name == "QSO_DATE" ||
           name == "TIME_ON" || name == "STATION_CALLSIGN" || name == "APP_LOTW_OWNCALL";
}

// The later answer's values over the earlier record's, its new fields after them. The fields
// that make the contact the same stay as first written ("JA1XYZ" at 130000, not "ja1xyz").
void UpdateFields(AdifRecord& record, const AdifRecord& update) {
    for (const AdifField& field : update.Fields) {
        bool found = false;
        // A key field the record lacks is still added, so an own call that only the update holds
        // is not lost.
        if (IsKeyField(field.Name) && record.Find(field.Name) != nullptr) continue;
        // The search goes on after a match, so a field that stands twice in the record gets the
        // new value in both places.
        for (AdifField& own : record.Fields) {
            if (own.Name == field.Name) {
                own.Value = field.Value;
                found = true;
            }
        }
        if (!found) record.Fields.push_back(field);
    }
    // Text is what gets written to the copy, so it has to be rebuilt from the changed fields. It
    // begins with a line break and ends without one; the next record or the end mark brings its
    // own.
    record.Text.clear();
    for (const AdifField& field : record.Fields)
        record.Text += "\r\n" + FieldText(field.Name, field.Value);
    record.Text += "\r\n<eor>";
}

// The later "since" values of the reader's header and those kept so far.
void KeepLaterSince(LotwSince& since, const AdifRecordReader& reader) {
    KeepLater(since.LastQsoRx, reader.HeaderValue(kLastQsoRx));
    KeepLater(since.LastQsl, reader.HeaderValue(kLastQsl));
}

// KeepLaterSince for a file that opened; false, with the error as the user is told it, for
// one that did not.
bool TakeHeader(const AdifRecordReader& reader, const std::string& path, LotwSince& since,
                std::string& error) {
    // The reason is taken from errno, so this has to run directly after the reader is made, before
    // another call can change it.
    if (!reader.IsOpen()) {
        error = ReadErrorText(errno, path);
        return false;
    }
    KeepLaterSince(since, reader);
    return true;
}

// One contact from the updates, already combined from all answers that hold it. Used tells the
// final pass that a base record has taken it.
struct HeldUpdate {
    AdifRecord Record;
    bool Used = false;
};

std::string Header(const std::string& user, const LotwSince& since) {
    std::string safeUser;
    // A control character such as a line break would split the header line that holds the name, so
    // it becomes "?".
    for (const char c : user)
        safeUser += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    std::string text =
        "ARRL Logbook of the World Status Report\r\n"
        "Local copy for " +
        safeUser + ": the downloads from Logbook of the World merged by Zelvora\r\n\r\n";
    if (!since.LastQsoRx.empty()) text += FieldText("APP_LoTW_LASTQSORX", since.LastQsoRx) + "\r\n";
    if (!since.LastQsl.empty()) text += FieldText("APP_LoTW_LASTQSL", since.LastQsl) + "\r\n";
    return text + "<eoh>\r\n";
}

}  // namespace

std::string LotwCopyFileName(const std::string& user) {
    std::string name = "LoTW-";
    for (const char c : user) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += kept ? c : '_';
    }
    return name + ".adi";
}

std::string LotwQsoKey(const AdifRecord& record) {
    std::string call = UpperTrimmed(record.Find("CALL"));
    if (call.empty()) return {};
    std::string own = UpperTrimmed(record.Find("STATION_CALLSIGN"));
    // Either field may name the own call; STATION_CALLSIGN wins when both are filled.
    if (own.empty()) own = UpperTrimmed(record.Find("APP_LOTW_OWNCALL"));
    // Times with and without seconds must meet: "123456" and "1234" both give "1234".
    const std::string time = Trimmed(record.Find("TIME_ON")).substr(0, 4);
    // The tabs keep the parts apart, and a missing part leaves an empty place, so a record without
    // a band cannot match one that has it.
    return call + '\t' + UpperTrimmed(record.Find("BAND")) + '\t' +
           UpperTrimmed(record.Find("MODE")) + '\t' + Trimmed(record.Find("QSO_DATE")) + '\t' +
           time + '\t' + own;
}

LotwSince ReadLotwSince(const std::string& copyPath) {
    LotwSince since;
    KeepLaterSince(since, AdifRecordReader(copyPath));
    return since;
}

LotwMergeResult MergeLotwCopy(const std::string& base, const std::vector<std::string>& updates,
                              const std::string& target, const std::string& user,
                              const MergeProgress& progress) {
    LotwMergeResult result;
    LotwSince since;
    std::vector<HeldUpdate> held;
    std::unordered_map<std::string, std::size_t> byKey;
    for (const std::string& path : updates) {
        AdifRecordReader reader(path);
        if (!TakeHeader(reader, path, since, result.Error)) return result;
        AdifRecord record;
        while (reader.Next(record)) {
            const std::string key = LotwQsoKey(record);
            // A record without a call has an empty key and matches nothing; each such record is
            // held, and later added, on its own.
            if (const auto found = byKey.find(key); !key.empty() && found != byKey.end()) {
                UpdateFields(held[found->second].Record, record);
                continue;
            }
            // The map stores positions, not pointers, because held moves its elements as it grows.
            // The position must be taken before the push_back below.
            if (!key.empty()) byKey.emplace(key, held.size());
            held.push_back({std::move(record), false});
        }
        if (reader.ReadFailed()) {
            result.Error = ReadErrorText(EIO, path);
            return result;
        }
    }

    AdifRecordReader reader(base);
    if (!TakeHeader(reader, base, since, result.Error)) return result;
    // A first answer for every contact holds every confirmation made before its newest
    // contact arrived; asking for confirmations since then misses none.
    if (since.LastQsl.empty()) since.LastQsl = since.LastQsoRx;

    // When the size cannot be read, total holds no usable number, so progress is given 0 in its
    // place and the merge goes on.
    std::error_code sizeError;
    const std::uint64_t total = std::filesystem::file_size(base, sizeError);
    FileReplacement file(target);
    if (const int error = file.Create(); error != 0) {
        result.Error = WriteErrorText(error, target);
        return result;
    }
    file.Write(Header(user, since));
    AdifRecord record;
    while (reader.Next(record)) {
        ++result.Records;
        const std::string key = LotwQsoKey(record);
        if (const auto found = key.empty() ? byKey.end() : byKey.find(key); found != byKey.end()) {
            HeldUpdate& update = held[found->second];
            UpdateFields(record, update.Record);
            // The base may hold the same contact twice. Both records take the update, but it
            // counts once.
            if (!update.Used) ++result.Updated;
            update.Used = true;
        }
        // A record that no update matched goes out with the text the reader gave it.
        file.Write(record.Text);
        if (progress && result.Records % 1024 == 0 &&
            !progress(reader.BytesRead(), sizeError ? 0 : total)) {
            result.Stopped = true;
            return result;
        }
    }
    // Without this check a base that broke off halfway would be committed as a shorter copy, and
    // the stored contacts after the break would be lost.
    if (reader.ReadFailed()) {
        result.Error = ReadErrorText(EIO, base);
        return result;
    }
    // With 1000 base records and 30 held updates of which 20 matched, Updated is 20, Added 10 and
    // Records 1010.
    for (const HeldUpdate& update : held) {
        if (update.Used) continue;
        file.Write(update.Record.Text);
        ++result.Added;
        ++result.Records;
    }
    // LotwAnswerCheck looks for this same mark, in lower case, to tell a whole report from a cut
    // one.
    file.Write("\r\n<APP_LoTW_EOF>\r\n");
    if (const int error = file.Commit(); error != 0) result.Error = WriteErrorText(error, target);
    return result;
}

}  // namespace zelvora
