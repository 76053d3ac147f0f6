#include "Download.h"

#include <QSaveFile>

#include "Transfer.h"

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

bool Download(const std::string& URL, const std::string& FileName, AnalysisView& view,
              const DownloadOptions& options) {
    const QUrl url = net::HttpsUrl(URL);
    if (url.isEmpty()) return false;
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
    const net::TransferEnd end =
        net::RunGet(url, options.StallTimeout, [&](const QByteArray& chunk) {
            if (!openFile()) return false;
            if (file.write(chunk) == chunk.size()) return true;
            fileError = file.errorString();
            return false;
        });

    if (!fileError.isEmpty()) {
        file.cancelWriting();
        ThrowFileError(FileName, fileError);
    }
    if (end != net::TransferEnd::Complete) {
        file.cancelWriting();
        return false;
    }
    if (!openFile()) ThrowFileError(FileName, fileError);
    if (!file.commit()) ThrowFileError(FileName, file.errorString());
    return true;
}

DownloadFunction MakeDownloadFunction(AnalysisView& view, DownloadOptions options) {
    return [&view, options](const std::string& url, const std::string& file) {
        return Download(url, file, view, options);
    };
}

}  // namespace zelvora
