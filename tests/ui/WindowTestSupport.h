// Shared helpers of the window tests: the dialog service with the windows' own dialogs, a
// main window started as the program starts it, and the fixture of the analysis tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QScrollBar>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Session.h"
#include "support/AdifText.h"
#include "support/QtScratchFolder.h"
#include "support/RecordingDialogs.h"
#include "ui/MainForm.h"
#include "ui/UiDialogService.h"

namespace zelvora::test {

// The tests' dialog service with the windows' own dialogs: the print dialog and the program's
// modal windows.
class RecordingWindowDialogs final : public RecordingDialogsFor<UiDialogService> {
  public:
    bool AskPrint(QPrinter& printer) override;
    // Shows the window without a modal loop (so its show handler runs), remembers its object
    // name, lets the test look at it through OnModal, then closes it.
    void ShowModal(QDialog& window) override;

    std::vector<std::string> ModalWindows;  // object names of the windows shown modally
    int PrintQuestions = 0;
    // When set, AskPrint points the printer at this PDF file and confirms.
    std::optional<QString> PrintToPdf;
    // Called while a modal window is shown.
    std::function<void(QDialog&)> OnModal;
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
    // Waits until no analysis runs any more and its outcome is on screen.
    void WaitForAnalysis();
    // Clicks Analyze and waits for the run's outcome.
    void AnalyzeAndWait();

    TForm1& operator*() { return *form; }
    TForm1* operator->() { return form.get(); }

    Session session;
    RecordingWindowDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

// A started main window in a scratch folder that holds the built-in country list.
class AnalysisWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Writes the log into the folder, puts its path in the ADIF File box, clicks Analyze and
    // waits for the outcome.
    void Analyze(const std::string& log);

    TForm1& F() { return **form; }
    RecordingWindowDialogs& Dialogs() { return form->dialogs; }

    QtScratchFolder folder;
    QuietNetwork network;
    std::unique_ptr<StartedForm> form;
};

// The built-in country list's text, as a CountryIDs.txt holding it reads.
QByteArray BuiltInList();

// What a poppler tool (pdftotext, pdfinfo, pdffonts) prints, ligatures read back as letters.
QString RunTool(const QString& program, const QStringList& args);

// The grey levels of a vertical scroll bar's handle and of the track below it, as drawn.
// The bar must scroll and its handle must leave some track below it.
struct HandleAndTrack {
    int Handle, Track;
};
HandleAndTrack HandleAndTrackGrey(QScrollBar* bar);

}  // namespace zelvora::test
