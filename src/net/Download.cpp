#include "net/Download.h"

#include <QSaveFile>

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

[[noreturn]] void ThrowFileError(const std::string& fileName, const QString& reason) {
    throw DownloadFileError("Cannot write " + fileName + ": " + reason.toStdString());
}

}  // namespace

DownloadResult Download(const std::string& URL, const std::string& FileName, AnalysisView& view,
                        const DownloadOptions& options) {
    const QUrl url = net::HttpsUrl(URL);
    if (url.isEmpty()) return {false, "not an https:// address"};
    StatusLine status(view, "Downloading " + FileName + "...");

    // The file is created only once the server has answered with a body to keep, so a
    // download that cannot even start leaves no trace and raises no file error.
    QSaveFile file(QString::fromStdString(FileName));
    QString fileError;
    auto openFile = [&] {
        if (file.isOpen()) return true;
        if (file.open(QIODevice::WriteOnly)) return true;
        fileError = file.errorString();
        return false;
    };
    std::string failure;
    const net::TransferEnd end = net::RunGet(
        url, options.Limits,
        [&](const QByteArray& chunk) {
            if (options.Check != nullptr)
                options.Check->Feed(std::string_view(chunk.constData(), chunk.size()));
            if (!openFile()) return false;
            if (file.write(chunk) == chunk.size()) return true;
            fileError = file.errorString();
            return false;
        },
        &failure);

    if (!fileError.isEmpty()) {
        file.cancelWriting();
        ThrowFileError(FileName, fileError);
    }
    if (end != net::TransferEnd::Complete) {
        file.cancelWriting();
        return {false, failure};
    }
    if (options.Check != nullptr && !options.Check->IsCountryList()) {
        file.cancelWriting();
        return {false, "not a country list"};
    }
    if (!openFile()) ThrowFileError(FileName, fileError);
    if (!file.commit()) ThrowFileError(FileName, file.errorString());
    return true;
}

DownloadFunction MakeDownloadFunction(AnalysisView& view, DownloadOptions options) {
    options.Limits.MaxBytes = CountryListMaxBytes;
    return [&view, options](const std::string& url, const std::string& file) {
        CountryListCheck check;
        DownloadOptions checked = options;
        checked.Check = &check;
        return Download(url, file, view, checked);
    };
}

}  // namespace zelvora
