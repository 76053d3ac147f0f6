// Shared helpers of the window tests: the dialog service with the windows' own dialogs, a
// main window started as the program starts it, and the fixture of the analysis tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QScrollBar>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Session.h"
#include "support/AdifText.h"
#include "support/QtScratchFolder.h"
#include "support/RecordingDialogs.h"
#include "ui/MainWindow.h"
#include "ui/UiDialogService.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTimer;

namespace zelvora {
class AboutWindow;
class CountryErrorsWindow;
class IgnoredCountriesWindow;
class RadioButtonGroup;
class UnconfirmedList;
}  // namespace zelvora

namespace zelvora::test {

// The child of this type and object name; throws when there is none, so a control that lost
// its name fails the test that looks for it.
template <typename T>
T* Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (child == nullptr) throw std::runtime_error(std::string("no child named ") + name);
    return child;
}

// The main window's controls, each found by its object name, under that name.
struct MainWindowControls {
    MainWindowControls() = default;
    explicit MainWindowControls(const MainWindow& window);

    // Confirmed, unconfirmed and needed, left to right.
    std::array<QTextEdit*, 3> ResultListBoxes() const;

    QFrame* LogFilePanel = nullptr;
    QLineEdit* FileName = nullptr;
    QPushButton* FindURLdir = nullptr;
    QPushButton* AnalyzeBtn = nullptr;
    QFrame* IdentityPanel = nullptr;
    QLabel* RecordNumLabel = nullptr;
    QLabel* CountryDateLabel = nullptr;
    QLabel* PrefixDateLabel = nullptr;
    QFrame* AwardPanel = nullptr;
    QCheckBox* DXCheck = nullptr;
    QCheckBox* StateCheck = nullptr;
    RadioButtonGroup* RadioBandBtn = nullptr;
    RadioButtonGroup* RadioModeBtn = nullptr;
    QFrame* ResultsPanel = nullptr;
    QLabel* AnalysisTypeLabel = nullptr;
    QLabel* ConfirmedLabel = nullptr;
    QLabel* UnconfirmedLabel = nullptr;
    QLabel* NeededLabel = nullptr;
    QTextEdit* RichEditConfirmed = nullptr;
    UnconfirmedList* RichEditUnconfirmed = nullptr;
    QTextEdit* RichEditNeeded = nullptr;
    QLabel* ClickforDetailsLabel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CancelAnalysisButton = nullptr;
    QTimer* Load = nullptr;

    QAction* OpenADIFFile1 = nullptr;
    QAction* MoreBands1 = nullptr;
    QAction* CountriesFromCallSigns1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* UpdateCountryFile1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* CountryErrors1 = nullptr;
    QAction* CountryList1 = nullptr;
    QAction* IgnoredCountries1 = nullptr;
    QAction* ViewQRZ = nullptr;
    QAction* Summary1 = nullptr;
    QAction* CopyConfirmedList1 = nullptr;
    QAction* CopyUnconfirmedList1 = nullptr;
    QAction* CopyNeededList1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* ReleaseNotes1 = nullptr;
    QAction* CopyAllConfirmed = nullptr;
    QAction* CopyCallSigns1 = nullptr;
    QAction* CopyAllUnconfirmed = nullptr;
    QAction* CopySelection3 = nullptr;
    QAction* CopyAllNeeded = nullptr;

    AboutWindow* AboutForm = nullptr;
    CountryErrorsWindow* CountryErrorsForm = nullptr;
    IgnoredCountriesWindow* IgnoredCountriesForm = nullptr;
};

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
    QString PrintDocName;  // the printer's document name when last asked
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
MainWindowOptions QuietOptions(const QString& documentsFolder, QuietNetwork& network,
                               QStringList arguments = {QStringLiteral("0")});

// The main window as the program starts it: created, shown, and its deferred start-up run.
// While it lives, the application's general error report goes to its dialog service.
class StartedForm {
  public:
    explicit StartedForm(MainWindowOptions options, bool waitForStartUp = true);
    ~StartedForm();
    StartedForm(const StartedForm&) = delete;
    StartedForm& operator=(const StartedForm&) = delete;

    // Waits until the Load timer has run its start-up sequence.
    void WaitForStartUp();
    // Waits until no analysis runs any more and its outcome is on screen.
    void WaitForAnalysis();
    // Clicks Analyze and waits for the run's outcome.
    void AnalyzeAndWait();

    MainWindow& operator*() { return *form; }
    MainWindow* operator->() { return form.get(); }

    Session session;
    RecordingWindowDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    MainWindowControls ui;
};

// A started main window in a scratch folder that holds the built-in country list.
class AnalysisWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Writes the log into the folder, puts its path in the ADIF File box, clicks Analyze and
    // waits for the outcome.
    void Analyze(const std::string& log);

    MainWindow& F() { return **form; }
    MainWindowControls& Ui() { return form->ui; }
    RecordingWindowDialogs& Dialogs() { return form->dialogs; }

    QtScratchFolder folder;
    QuietNetwork network;
    std::unique_ptr<StartedForm> form;
};

// The built-in country list's text, as a CountryIDs.txt holding it reads.
QByteArray BuiltInList();

// The lines of a result list as the user reads them; an empty list has none.
std::vector<std::string> Lines(const QTextEdit* list);

// What a poppler tool (pdftotext, pdfinfo, pdffonts) prints, ligatures read back as letters.
QString RunTool(const QString& program, const QStringList& args);

// The grey levels of a vertical scroll bar's handle and of the track below it, as drawn.
// The bar must scroll and its handle must leave some track below it.
struct HandleAndTrack {
    int Handle, Track;
};
HandleAndTrack HandleAndTrackGrey(QScrollBar* bar);

// The popup menu a key press opens on `widget`: its object name and where it opened. `inMenu`
// acts in it from the menu's own loop (the menu is closed when there is none).
struct OpenedMenu {
    QString Name;
    QPoint At;
};
OpenedMenu MenuOpenedByKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                           const std::function<void(QWidget& menu)>& inMenu = {});

}  // namespace zelvora::test
