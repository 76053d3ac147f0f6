#include "net/Download.h"

#include <QDateTime>
#include <system_error>

#include "base/FileDate.h"
#include "base/FileReplacement.h"
#include "net/Transfer.h"

namespace zelvora {

namespace {

// Clears the status line on every way out, a file error included.
class StatusLine {
  public:
    StatusLine(AnalysisView& view, const std::string& text) : view_(view) {
        view_.UpdateStatus(text);
    }
    ~StatusLine() { view_.UpdateStatus(""); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

  private:
    AnalysisView& view_;
};

// The date the server gives the file, when it is one to believe: a date still to come is a
// server clock gone wrong.
void KeepServerDate(const std::string& fileName, const QDateTime& lastModified) {
    if (!lastModified.isValid()) return;
    const qint64 when = lastModified.toSecsSinceEpoch();
    if (when <= 0 || when > QDateTime::currentSecsSinceEpoch()) return;
    // A date that cannot be set leaves the download's own, which is no harm.
    SetFileDate(fileName, static_cast<std::time_t>(when));
}

[[noreturn]] void ThrowFileError(const std::string& fileName, int error) {
    throw DownloadFileError("Cannot write " + fileName + ": " +
                            std::system_category().message(error));
}

}  // namespace

DownloadResult Download(const std::string& URL, const std::string& FileName, AnalysisView& view,
                        const DownloadOptions& options) {
    const QUrl url = net::HttpsUrl(URL);
    if (url.isEmpty()) return {false, "not an https:// address"};
    StatusLine status(view, "Downloading " + FileName + "...");

    // The file is created only once the server has answered with a body to keep, so a
    // download that cannot even start leaves no trace and raises no file error. Until the
    // commit the body is in a temporary file beside the target, which goes on any failure.
    FileReplacement file(FileName);
    bool created = false;
    int fileError = 0;
    auto createFile = [&] {
        if (!created) {
            fileError = file.Create();
            created = fileError == 0;
        }
        return created;
    };
    std::string failure;
    QDateTime lastModified;
    const net::TransferEnd end = net::RunGet(
        url, options.Limits,
        [&](const QByteArray& chunk) {
            if (options.Check != nullptr)
                options.Check->Feed(std::string_view(chunk.constData(), chunk.size()));
            if (!createFile()) return false;
            fileError = file.Write(std::string_view(chunk.constData(), chunk.size()));
            return fileError == 0;
        },
        &failure, options.Monitor, &lastModified);

    if (fileError != 0) ThrowFileError(FileName, fileError);
    if (end != net::TransferEnd::Complete) return {false, failure};
    if (options.Check != nullptr) {
        if (std::string refused = options.Check->Failure(); !refused.empty())
            return {false, std::move(refused)};
    }
    if (!createFile()) ThrowFileError(FileName, fileError);
    if (const int error = file.Commit(); error != 0) ThrowFileError(FileName, error);
    if (options.ServerDate) KeepServerDate(FileName, lastModified);
    return true;
}

DownloadFunction MakeDownloadFunction(AnalysisView& view, DownloadOptions options) {
    options.Limits.MaxBytes = CountryListMaxBytes;
    options.ServerDate = true;
    return [&view, options](const std::string& url, const std::string& file) {
        CountryListCheck check;
        DownloadOptions checked = options;
        checked.Check = &check;
        return Download(url, file, view, checked);
    };
}

}  // namespace zelvora
