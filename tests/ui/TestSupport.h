// Shared helpers of the window tests: a dialog service that records every text it is asked
// to show and answers from a script, and a scratch folder made current for one test.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QScrollBar>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Session.h"
#include "ui/MainForm.h"
#include "ui/UiDialogService.h"

namespace zelvora::test {

struct ShownMessage {
    MessageKind Kind;
    std::string Text;
    bool operator==(const ShownMessage&) const = default;
};

// Readable failures: the kind and the text with its CR characters shown.
void PrintTo(const ShownMessage& message, std::ostream* out);

// Records what the program shows and answers what it asks. Unscripted questions get the
// cautious answer: No, Cancel, no file, no printing.
class RecordingDialogs : public UiDialogService {
  public:
    void ShowMessage(MessageKind kind, const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::optional<std::string> AskOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override;
    std::optional<std::string> AskSaveFileName(const std::string& presetName) override;
    void OpenUrl(const std::string& url) override;
    bool AskPrint(QPrinter& printer) override;
    // Shows the window without a modal loop (so its show handler runs), remembers its object
    // name, lets the test look at it through OnModal, then closes it.
    void ShowModal(QDialog& window) override;

    // Everything shown with ShowMessage and every AskYesNo question (as Question), in order.
    std::vector<ShownMessage> Messages;
    std::vector<std::string> OpenedUrls;
    std::vector<std::string> ModalWindows;  // object names of the windows shown modally
    struct OpenFileQuestion {
        std::string Title, Filter, StartFolder;
    };
    std::vector<OpenFileQuestion> OpenFileQuestions;
    std::vector<std::string> SaveFileQuestions;  // preset names
    int PrintQuestions = 0;

    // Scripted answers, taken from the front.
    std::deque<bool> YesNoAnswers;
    std::deque<std::optional<std::string>> OpenFileAnswers;
    std::deque<std::optional<std::string>> SaveFileAnswers;
    // When set, AskPrint points the printer at this PDF file and confirms.
    std::optional<QString> PrintToPdf;
    // Called while a modal window is shown.
    std::function<void(QDialog&)> OnModal;

    // The texts of the messages of one kind.
    std::vector<std::string> TextsOf(MessageKind kind) const;
};

// A fresh temporary folder made the current folder and the temporary folder ($TMPDIR) for the
// life of the object; the previous ones come back afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString Path() const { return dir_.path(); }
    // Path() + "/" + name.
    QString File(const QString& name) const;
    // Writes bytes to a file below the folder (creating sub-folders); returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;
    // The analysis working files left in the folder.
    QStringList WorkingFiles() const;

  private:
    QTemporaryDir dir_;
    QString previous_;
    QByteArray previousTmpDir_;
    bool hadTmpDir_ = false;
};

// Options that keep a test off the network: a server address that is never reached, the
// update check off ("0") or answering at once with nothing to offer, and every download
// failing. Downloads records the addresses asked for.
inline constexpr const char* QuietServer = "https://zelvora.test";
struct QuietNetwork {
    std::vector<std::string> Downloads;
    int UpdateChecks = 0;
};
MainFormOptions QuietOptions(const QString& documentsFolder, QuietNetwork& network,
                             QStringList arguments = {QStringLiteral("0")});

// The main window as the program starts it: created, shown, and its deferred start-up run.
// While it lives, the application's general error report goes to its dialog service.
class StartedForm {
  public:
    explicit StartedForm(MainFormOptions options, bool waitForStartUp = true);
    ~StartedForm();
    StartedForm(const StartedForm&) = delete;
    StartedForm& operator=(const StartedForm&) = delete;

    // Waits until the Load timer has run its start-up sequence.
    void WaitForStartUp();

    TForm1& operator*() { return *form; }
    TForm1* operator->() { return form.get(); }

    Session session;
    RecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

// A started main window in a scratch folder that holds the built-in country list.
class AnalysisWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Writes the log into the folder, puts its path in the ADIF File box and clicks Analyze.
    void Analyze(const std::string& log);

    TForm1& F() { return **form; }
    RecordingDialogs& Dialogs() { return form->dialogs; }

    ScratchFolder folder;
    QuietNetwork network;
    std::unique_ptr<StartedForm> form;
};

// The built-in country list's text, as a CountryIDs.txt holding it reads.
QByteArray BuiltInList();

// What a poppler tool (pdftotext, pdfinfo, pdffonts) prints, ligatures read back as letters.
QString RunTool(const QString& program, const QStringList& args);

// An ADIF record with the given fields, "<EOR>" included: {{"CALL","N0CALL"},{"BAND","20m"}}.
std::string AdifRecord(std::initializer_list<std::pair<std::string, std::string>> fields);

// The grey levels of a vertical scroll bar's handle and of the track below it, as drawn.
// The bar must scroll and its handle must leave some track below it.
struct HandleAndTrack {
    int Handle, Track;
};
HandleAndTrack HandleAndTrackGrey(QScrollBar* bar);

}  // namespace zelvora::test
