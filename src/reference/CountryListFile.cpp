#include "CountryListFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "Lookups.h"
#include "Strings.h"
#include "TextFile.h"

namespace zelvora {

namespace {

std::string UsingListText() { return "Using list created " + std::string(LastUpdate) + "."; }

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

// Writes the built-in list to the file; false when it cannot be written.
bool WriteBuiltIn(const std::string& path) {
    TextWriter out(path);
    if (!out.IsOpen()) return false;
    std::string_view text = BuiltInCountryList();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.WriteLine(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out.Close() == 0;
}

// Replaces the file by the built-in list and opens that; when the folder is not writable,
// the list is read from memory so an analysis can still run.
std::unique_ptr<CountrySource> OpenBuiltIn(const CountryFileOptions& options) {
    if (options.WriteBuiltIn && WriteBuiltIn(options.FileName)) {
        auto source = std::make_unique<CountrySource>(options.FileName);
        if (source->IsOpen()) return source;
    }
    return std::make_unique<CountrySource>(BuiltInCountryList());
}

struct Entry {
    int code;
    std::string name;
};

// "code TAB name"; anything else is no entry and is skipped.
std::optional<Entry> ParseEntry(const std::string& line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    const int code = ParseDxccCode(line.substr(0, tab));
    if (code < 0 || tab + 1 >= line.size()) return std::nullopt;
    return Entry{code, line.substr(tab + 1)};
}

}  // namespace

std::string NoServerText(const std::string& folder) {
    return "This copy of Zelvora has no update server, so it cannot fetch a new country list. "
           "It reads CountryIDs.txt in " +
           folder + "; put a newer list there to use it.";
}

std::string DownloadWarningText(const std::string& countryUrl) {
    return "Error downloading country file " + countryUrl + ". " + UsingListText();
}

namespace {

// Reads entries from the source into Entities and the sorted Country list. A web page met in
// place of the list is replaced by the built-in list.
void ReadCountrySource(std::unique_ptr<CountrySource> source, ReferenceData& ref,
                       CountryListFlags& flags, const CountryFileOptions& options,
                       AnalysisView& view, DialogService* dialogs) {
    std::vector<std::string> names;
    bool deletedSection = false;
    bool replaced = false;
    std::string line;
    while (source->ReadLine(line)) {
        if (!replaced && dialogs != nullptr && line.find("<!DOCTYPE") != std::string::npos) {
            dialogs->ShowMessage(MessageKind::Warning, "Error downloading country file " +
                                                           options.CountryURL + ".\r\n\n" +
                                                           UsingListText());
            source = OpenBuiltIn(options);
            replaced = true;
            deletedSection = false;
            continue;
        }
        if (line == "DELETED") {
            deletedSection = true;
            continue;
        }
        auto entry = ParseEntry(line);
        if (!entry) continue;
        Tentity& entity = ref.Entities[static_cast<std::size_t>(entry->code)];
        entity.Name = entry->name;
        entity.Deleted = deletedSection;
        if (!deletedSection && names.size() < MaxCountries) names.push_back(std::move(entry->name));
    }
    source.reset();

    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return UpperCase(a) < UpperCase(b);
    });
    GetCountryListDate(flags, options.FileName, view);
    ref.SetCountries(std::move(names));
    view.CountryListLoaded();
    flags.CountriesLoaded = true;
}

}  // namespace

void LoadCountries(ReferenceData& ref, CountryListFlags& flags, const CountryFileOptions& options,
                   AnalysisView& view, DialogService& dialogs) {
    view.UpdateStatus("Loading country list...");
    if (!flags.CountriesLoaded) {
        auto source = std::make_unique<CountrySource>(options.FileName);
        if (!source->IsOpen() && source->OpenError() == ENOENT) {
            if (QuietBuiltIn(options)) {
                source = OpenBuiltIn(options);
            } else if (!options.CountryURL.empty()) {
                const bool downloaded =
                    options.Download && options.Download(options.CountryURL, options.FileName);
                if (!downloaded)
                    dialogs.ShowMessage(MessageKind::Warning,
                                        DownloadWarningText(options.CountryURL));
                source = std::make_unique<CountrySource>(options.FileName);
            }
        }
        if (!source->IsOpen()) {
            dialogs.ShowMessage(MessageKind::Error,
                                "Error # " + std::to_string(source->OpenError()) + " reading " +
                                    options.FileName + ".\r\n\n" + UsingListText());
            view.UpdateStatus("");
            source = OpenBuiltIn(options);
        }
        ReadCountrySource(std::move(source), ref, flags, options, view, &dialogs);
    }
    view.UpdateStatus("");
}

void LoadBuiltInCountries(ReferenceData& ref, CountryListFlags& flags, AnalysisView& view) {
    CountryFileOptions options;
    options.WriteBuiltIn = false;
    ReadCountrySource(std::make_unique<CountrySource>(BuiltInCountryList()), ref, flags, options,
                      view, nullptr);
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
        dialogs.ShowMessage(MessageKind::Information,
                            NoServerText(std::filesystem::current_path(error).string()));
        return;
    }
    flags.CountriesLoaded = false;
    if (options.Download && options.Download(options.CountryURL, options.FileName)) {
        LoadCountries(ref, flags, options, view, dialogs);
        dialogs.ShowMessage(MessageKind::Information, "Country List Updated.");
    } else {
        dialogs.ShowMessage(MessageKind::Warning, DownloadWarningText(options.CountryURL));
    }
}

}  // namespace zelvora
