#include "reference/CountryListFile.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "base/FileDate.h"
#include "base/FileReplacement.h"
#include "base/LineDecoding.h"
#include "base/LineReader.h"
#include "base/Strings.h"
#include "base/TextWriter.h"
#include "reference/CountryListLine.h"
#include "reference/Lookups.h"
#include "reference/ReferenceTables.h"

namespace zelvora {

namespace {

// Reads lines either from a file or from the built-in text.
class CountrySource {
  public:
    explicit CountrySource(const std::string& path) : file_(std::make_unique<LineReader>(path)) {}
    explicit CountrySource(std::string_view text) : text_(text) {}

    bool IsOpen() const { return !file_ || file_->IsOpen(); }
    int OpenError() const { return file_ ? file_->OpenError() : 0; }

    bool ReadLine(std::string& line) {
        if (file_) return file_->ReadLine(line);
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line.assign(text_.substr(pos_, end - pos_));
        pos_ = end + 1;
        return true;
    }

  private:
    std::unique_ptr<LineReader> file_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Without a server a missing list is no fault: the program writes the built-in list in its
// place without a word. The report, which never writes it, names its file itself and is told.
bool QuietBuiltIn(const CountryFileOptions& options) {
    return options.CountryURL.empty() && options.WriteBuiltIn;
}

// Writes the built-in list over the file through a temporary file beside it, so a failed
// write (a full disk) leaves the old file whole; errno or 0.
int WriteBuiltIn(const std::string& path) {
    const int error = ReplaceTextFile(path, [](TextWriter& out) {
        std::string_view text = BuiltInCountryList();
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            out.WriteLine(text.substr(0, end));
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
    });
    // The file's date is the one shown and quoted as the list's: the day the list was made,
    // not the day it was written out.
    if (error == 0) {
        std::tm made{};
        made.tm_year = std::stoi(std::string(LastUpdate.substr(0, 4))) - 1900;
        made.tm_mon = std::stoi(std::string(LastUpdate.substr(5, 2))) - 1;
        made.tm_mday = std::stoi(std::string(LastUpdate.substr(8, 2)));
        made.tm_hour = 12;
        made.tm_isdst = -1;
        SetFileDate(path, std::mktime(&made));
    }
    return error;
}

// The built-in list is about to be used: the program keeps it on disk as well, unless the
// report runs. When it cannot be written the old file stays and the user is told.
void SaveBuiltIn(const CountryFileOptions& options, DialogService* dialogs) {
    if (!options.WriteBuiltIn) return;
    const int error = WriteBuiltIn(options.FileName);
    if (error != 0 && dialogs != nullptr)
        dialogs->ShowMessage(MessageKind::Warning, BuiltInNotSavedText(error, options.FileName));
}

}  // namespace

void CountryListCheck::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        const char upper = FoldAscii(c);
        if (upper == WebPageMarker[doctypeMatched_]) {
            if (++doctypeMatched_ == WebPageMarker.size()) {
                webPage_ = true;
                doctypeMatched_ = 0;
            }
        } else {
            doctypeMatched_ = upper == '<' ? 1 : 0;
        }
        if (c == '\n') {
            EndLine();
            continue;
        }
        if (lineStart_.size() < 20) lineStart_ += c;
        ++lineLength_;
        lineEndsInCr_ = c == '\r';
    }
}

void CountryListCheck::EndLine() {
    // Only the start of a line decides; the name may run on at any length. The line is cut as
    // the loader's reader cuts it: without its CR and the file's byte-order mark.
    std::string_view start = lineStart_;
    start = start.substr(0, lineLength_ - (lineEndsInCr_ ? 1 : 0));
    if (firstLine_ && start.starts_with(Utf8ByteOrderMark)) start.remove_prefix(3);
    if (start == "DELETED") {
        deletedSection_ = true;
    } else if (const auto entry = ParseEntryLine(start)) {
        (deletedSection_ ? deleted_ : current_).set(static_cast<std::size_t>(entry->code));
    }
    firstLine_ = false;
    lineStart_.clear();
    lineLength_ = 0;
    lineEndsInCr_ = false;
}

std::string CountryListCheck::Failure() const {
    if (webPage_) return NotAListReason;
    // The last line may end without a line break: it still tells a list from no list.
    CountryListCheck last = *this;
    if (lineLength_ > 0) last.EndLine();
    if (last.current_.none() && last.deleted_.none()) return NotAListReason;
    if (lineLength_ > 0 || !deletedSection_) return CutShortReason;
    struct Counts {
        std::size_t current, deleted;
    };
    static const Counts sane = [] {
        CountryListCheck builtIn;
        builtIn.Feed(BuiltInCountryList());
        return Counts{builtIn.current_.count() * 9 / 10, builtIn.deleted_.count() * 9 / 10};
    }();
    if (current_.count() < sane.current || deleted_.count() < sane.deleted) return CutShortReason;
    return {};
}

namespace {

struct ReadResult {
    std::vector<std::string> names;  // of the current section, in file order
    int entries = 0;
    bool webPage = false;
};

// Reads the entries of one source into `entities`; a web page marker ends the reading.
ReadResult ReadEntries(CountrySource& source,
                       std::array<ListedEntity, NumOfEntities + 1>& entities) {
    ReadResult result;
    bool deletedSection = false;
    std::string line;
    while (source.ReadLine(line)) {
        if (HasWebPageMarker(line)) {
            result.webPage = true;
            break;
        }
        if (line == "DELETED") {
            deletedSection = true;
            continue;
        }
        const auto entry = ParseEntryLine(line);
        if (!entry) continue;
        ++result.entries;
        ListedEntity& entity = entities[static_cast<std::size_t>(entry->code)];
        entity.Name = entry->name;
        entity.Deleted = deletedSection;
        if (!deletedSection && result.names.size() < MaxCountries)
            result.names.emplace_back(entry->name);
    }
    return result;
}

// Loads the list from the file, or from the built-in list when there is none. A file that is
// a web page, in whole or from some line on, or that holds no entry at all is put aside
// whole: the built-in list is used as if the file had not been read. True when the file's
// list is in use.
bool ReadCountries(std::unique_ptr<CountrySource> file, ReferenceData& ref, CountryListFlags& flags,
                   const CountryFileOptions& options, AnalysisView& view, DialogService* dialogs) {
    auto entities = ref.Entities;
    ReadResult result;
    bool fileUsed = false;
    if (file) {
        result = ReadEntries(*file, entities);
        file.reset();
        fileUsed = !result.webPage && result.entries > 0;
        if (!fileUsed) {
            if (dialogs != nullptr)
                dialogs->ShowMessage(MessageKind::Warning, NotAListText(options.CountryURL));
            SaveBuiltIn(options, dialogs);
            entities = ref.Entities;
        }
    }
    if (!fileUsed) {
        CountrySource builtIn(BuiltInCountryList());
        result = ReadEntries(builtIn, entities);
    }

    std::stable_sort(
        result.names.begin(), result.names.end(),
        [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    GetCountryListDate(flags, options.FileName, view);
    ref.Entities = std::move(entities);
    ref.SetCountries(std::move(result.names));
    view.CountryListLoaded();
    flags.CountriesLoaded = true;
    return fileUsed;
}

// LoadCountries; true when the list comes from the file as it was found or downloaded.
bool LoadCountryFile(ReferenceData& ref, CountryListFlags& flags, const CountryFileOptions& options,
                     AnalysisView& view, DialogService& dialogs) {
    auto source = std::make_unique<CountrySource>(options.FileName);
    if (!source->IsOpen() && source->OpenError() == ENOENT) {
        if (QuietBuiltIn(options)) {
            // An unwritable folder is no fault either: the list is used from memory.
            WriteBuiltIn(options.FileName);
            return ReadCountries(nullptr, ref, flags, options, view, &dialogs);
        }
        if (!options.CountryURL.empty() && options.Download) {
            const DownloadResult downloaded =
                options.Download(options.CountryURL, options.FileName);
            if (!downloaded.Ok) {
                // The warning says the built-in list is used; there is no file to name.
                dialogs.ShowMessage(MessageKind::Warning,
                                    DownloadWarningText(options.CountryURL, downloaded.Failure));
                SaveBuiltIn(options, &dialogs);
                return ReadCountries(nullptr, ref, flags, options, view, &dialogs);
            }
            source = std::make_unique<CountrySource>(options.FileName);
        }
    }
    if (!source->IsOpen()) {
        dialogs.ShowMessage(MessageKind::Error,
                            ListReadErrorText(source->OpenError(), options.FileName));
        view.UpdateStatus("");
        SaveBuiltIn(options, &dialogs);
        source.reset();
    }
    return ReadCountries(std::move(source), ref, flags, options, view, &dialogs);
}

namespace {

// Runs `load` with "Loading country list..." on the status line, cleared afterwards.
template <typename Load>
bool WithLoadingStatus(AnalysisView& view, Load&& load) {
    view.UpdateStatus(LoadingCountryListText);
    const bool listed = load();
    view.UpdateStatus("");
    return listed;
}

}  // namespace

// "2026-12-15", the file's modification date; empty when it has none.
std::string FileDateText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

void LoadCountries(ReferenceData& ref, CountryListFlags& flags, const CountryFileOptions& options,
                   AnalysisView& view, DialogService& dialogs) {
    WithLoadingStatus(view, [&] {
        return !flags.CountriesLoaded && LoadCountryFile(ref, flags, options, view, dialogs);
    });
}

void LoadBuiltInCountries(ReferenceData& ref, CountryListFlags& flags, AnalysisView& view) {
    CountryFileOptions options;
    options.FileName.clear();  // no file's date is the list's
    options.WriteBuiltIn = false;
    ReadCountries(nullptr, ref, flags, options, view, nullptr);
}

void GetCountryListDate(CountryListFlags& flags, const std::string& fileName, AnalysisView& view) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) return;
    view.SetCountryListDate(info.st_mtime);
    flags.CountryFileExists = true;
}

void UpdateCountryFile(ReferenceData& ref, CountryListFlags& flags,
                       const CountryFileOptions& options, AnalysisView& view,
                       DialogService& dialogs) {
    if (options.CountryURL.empty()) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::absolute(options.FileName, error);
        dialogs.ShowMessage(MessageKind::Information, NoServerText(file.parent_path().string()));
        return;
    }
    flags.CountriesLoaded = false;
    const DownloadResult downloaded = options.Download
                                          ? options.Download(options.CountryURL, options.FileName)
                                          : DownloadResult{};
    if (downloaded.Ok) {
        // A body that is no list has already been reported; it is no update.
        if (WithLoadingStatus(view,
                              [&] { return LoadCountryFile(ref, flags, options, view, dialogs); }))
            dialogs.ShowMessage(MessageKind::Information, CountryListUpdatedText);
        return;
    }
    // The file on disk stays in use; only without one is the built-in list used.
    const std::string date = FileDateText(options.FileName);
    dialogs.ShowMessage(MessageKind::Warning,
                        date.empty()
                            ? DownloadWarningText(options.CountryURL, downloaded.Failure)
                            : DownloadKeptText(options.CountryURL, downloaded.Failure, date));
}

}  // namespace zelvora
