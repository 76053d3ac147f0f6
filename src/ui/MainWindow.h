// The main window: the log chooser, the Analyze command, the three result lists with their
// band, mode and DX/WAS selectors, the menus, the deferred start-up and the settings.
// Its rooms: MainWindow.cpp (construction, start-up, the analysis run, the secondary
// windows), MainWindowLayout.cpp (controls and the resize rule), MainWindowMenus.cpp (menus,
// printing and copying), MainWindowAnalysisView.cpp (what the engine shows through
// AnalysisView) and MainWindowSettings.cpp. Its controls are reached by their object names.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/AnalysisView.h"
#include "base/DialogService.h"
#include "engine/Confirmation.h"
#include "engine/ResultChanges.h"
#include "engine/ResultLists.h"
#include "engine/Session.h"
#include "reference/CountryListFile.h"
#include "ui/BackgroundAnalysis.h"
#include "ui/BackgroundCopy.h"
#include "ui/BackgroundPrint.h"
#include "ui/PasswordStore.h"
#include "ui/UiDialogService.h"
#include "ui/UnconfirmedList.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QShortcut;
class QStatusBar;
class QTextEdit;
class QTimer;

namespace zelvora::net {
class TransferMonitor;
}

namespace zelvora {

class AboutWindow;
class HelpWindow;
class ReleaseNotesWindow;
class CountryListWindow;
class RadioButtonGroup;
class CountryErrorsWindow;
class IgnoredCountriesWindow;
class SummaryWindow;
class WhatsNewWindow;
class LotwDownload;

// The rest of the update check once the server has answered: the questions, the package
// download and the messages. Sets its argument (SuppressWarning) when an update was
// downloaded.
using UpdateOffer = std::function<void(bool& SuppressWarning)>;

// What the window needs from outside: the command line, the user's folders and the network.
struct MainWindowOptions {
    QStringList Arguments;    // the command line after the program's name
    QString DocumentsFolder;  // the user's Documents folder
    // The program keeps its files in DataFolder ($XDG_DATA_HOME/Zelvora) unless the start
    // folder already holds a Zelvora.ini (portable use); never in HomeFolder itself. Empty
    // DataFolder: the start folder keeps them.
    QString HomeFolder;
    QString DataFolder;
    // The maker's server. Empty: no update check and no download, not even an attempt.
    std::string ServerURL;
    // Fetches the country list when it is missing or on request; empty: every download fails.
    DownloadFunction Download;
    // Starts the update check at start-up and returns at once; calls `answered` later, from
    // the event loop, with the offer to make or an empty one. Empty: no check.
    std::function<void(const std::string& CurrentVer, std::function<void(UpdateOffer)> answered)>
        CheckForUpdate;
    // The machine-wide call-sign prefix file, tried when AppDir holds no "cty.csv"; empty:
    // none.
    std::string SystemPrefixFile;
    // What an analysis runs on its worker thread; empty: AnalyzeLog.
    AnalysisFunction Analyze;
    // Keeps the Logbook of the World password when the user asks; none: asked each time.
    std::shared_ptr<PasswordStore> Passwords;
    // The limits of each Logbook of the World request: a stall, the whole transfer, the size.
    std::chrono::milliseconds LotwStall{std::chrono::seconds(60)};
    std::chrono::milliseconds LotwTotal{std::chrono::minutes(10)};
    std::int64_t LotwMaxBytes = 200LL * 1024 * 1024;
};

// The real program's options: the folders the desktop reports, the server address and,
// when the program is built with its network layer, the HTTPS download and the update check.
// The view of the download is the window itself, so the form fills them in: see
// MainWindow::UseNetwork.
MainWindowOptions ProgramOptions(const QStringList& arguments);

// The command line: zelvora [0] [LOG]. A first argument "0" turns the update check off;
// the next argument, if any, names a log to analyse at once (further ones are ignored).
struct CommandLine {
    bool UpdateCheckOff = false;
    QString LogFile;  // as given; empty when none
};
CommandLine ParseCommandLine(const QStringList& arguments);

// The folder that keeps the program's files when it starts in `startFolder`: the sibling
// "Documents" folder when the start folder is named exactly "Desktop" and that sibling
// exists, as a program started from the desktop expects; else the start folder itself.
QString DesktopRuleFolder(const QString& startFolder);

inline constexpr const char* FirstRunNoticeText =
    "Zelvora reads ADIF logs synced with Logbook of the World, QRZ, ClubLog or a similar "
    "confirmation service, which marks confirmed contacts with \"LOTW_QSL_RCVD\" or "
    "\"QSL_RCVD\" fields.\n\nA log without these fields shows no contact as confirmed.";

inline constexpr const char* CountryListChangedText =
    "The country list has changed: analyze the log again.";

// More QRZ pages than this at once are asked for first: "Open 2,108 QRZ pages?"
inline constexpr int MaxQrzPagesUnasked = 5;
QString OpenQrzPagesQuestion(qsizetype pages);

class MainWindow : public QMainWindow, public AnalysisView {
    Q_OBJECT
  public:
    // The size of a first start, made smaller to fit the screen; the layouts set the minimum.
    static constexpr int DefaultWidth = 1180;
    static constexpr int DefaultHeight = 660;
    static constexpr int spacing = 15;
    static constexpr int StatusPanelMinWidth = 300;
    static constexpr int MinProgressWidth = 150;

    MainWindow(Session& session, UiDialogService& dialogs, MainWindowOptions options,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Gives the download and the update check of the network layer, when the program has
    // one and a server address; the window is their status line and progress view.
    void UseNetwork();

    // Handlers.
    void FormShow();
    void LoadTimer();
    void FormClose();
    void FindDirectoryClick();
    void FileNameChange();
    // Starts the analysis of the log in the file name box on a worker thread; a run in
    // progress is cancelled first.
    void AnalyzeBtnClick();
    // The Cancel button and Esc: the run in progress stops, and the analysis on screen stays.
    void CancelAnalysisClick();
    bool AnalysisRunning() const;
    void DisplayData();
    void ResetData();
    void MoreBands1Click();
    void CountriesFromCallSigns1Click();
    // The three "Confirmed by" items of the View menu: the lists and the summary count the
    // chosen confirmations, from the same analysis.
    void ConfirmedByClick();
    void RadioBandBtnClick();
    void RadioModeBtnClick();
    void DXCheckClick();
    void StateCheckClick();
    void Exit1Click();
    void UpdateCountryFile1Click();
    // File / Download from Logbook of the World: asks for the login, brings the local copy
    // up to date with progress and Cancel, then analyses it (MainWindowLotw.cpp).
    void DownloadLotwClick();
    bool LotwDownloadRunning() const { return lotwDownload_ != nullptr; }
    void About1Click();
    void Help1Click();
    void ReleaseNotes1Click();
    void CountryErrors1Click();
    void IgnoredCountries1Click();
    void CountryList1Click();
    void Summary1Click();
    void WhatsNew1Click();
    void Print1Click();
    void CopyConfirmedList1Click();
    void CopyUnconfirmedList1Click();
    void CopyNeededList1Click();
    void CopySelection1Click();
    void CopySelection2Click();
    void CopySelection3Click();

    // QSO details and QRZ pages.
    void RichEditUnconfirmedClick();
    void OpenQRZpages();
    void ViewQRZClick();
    // The QRZ pages of these calls, each in the browser.
    void OpenQrzPagesOf(const QStringList& calls);
    void CopyCallSigns1Click();

    // Settings (MainWindowSettings.cpp).
    void ReadSettings();
    void SaveSettings();

    // The progress bar of a run, beside the status line.
    void ProgressStart(int maximum);
    void ProgressHide();

    // AnalysisView.
    void UpdateStatus(const std::string& text) override;
    void SetRecordsAnalyzed(const std::string& labelText) override;
    void SetCountryErrorsEnabled(bool enabled) override;
    void SetIgnoredCountriesEnabled(bool enabled) override;
    void ShowCountryErrors() override;
    void CountryListLoaded() override;
    void SetCountryListDate(std::time_t modified) override;

    bool MoreBands() const;
    // The confirmations the lists count, as the View menu's items say.
    ConfirmedBy ConfirmedChoice() const;
    void SetConfirmedChoice(ConfirmedBy by);
    // Switches the band list and the radio items without the reset of More Bands.
    void SetBandList(bool extended);

    // The printout being made on its worker thread, and how the last one ended.
    const BackgroundPrint& Printing() const { return *printing_; }
    // The copy being made.
    const BackgroundCopy& Copying() const { return *copying_; }

    QString AppDir;
    QString PreferredDir;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // While one lives, the update check's questions and the first-run notice it holds back
    // wait: they never come up over an analysis or a download.
    class MessageHold {
      public:
        explicit MessageHold(MainWindow& form);
        ~MessageHold();
        MessageHold(const MessageHold&) = delete;
        MessageHold& operator=(const MessageHold&) = delete;

      private:
        MainWindow& form_;
    };
    void LotwDownloadEnded(int how, const std::string& message);
    // The outcome of the run, back on the window's thread.
    void AnalysisDone(AnalysisOutcome outcome);
    // Cancels the run in progress, if any, and takes its progress off the status line.
    void StopAnalysis();
    void HideRunProgress();
    // The lists, their result and the menus that need one: none is shown any more.
    void DiscardAnalysis();
    void UpdateCheckAnswered(UpdateOffer offer);
    // Compares the run with the record of the log's last analysis and writes the run's record
    // in its place, on a worker thread (a large log's record takes a few tenths of a second);
    // What's New opens when `show` and something changed. A log's first analysis only writes
    // the record.
    void CompareWithLastAnalysis(std::shared_ptr<const AnalysisResult> result, bool show);
    void ComparisonDone(int run, const ResultChanges& changes, int writeError,
                        const std::string& record, const QString& logName, bool show);
    // Makes the update offer and shows the first-run notice once nothing holds them.
    void RunHeldMessages();
    bool StartedInHomeFolder() const;
    // The files go to the data folder rather than to the start folder.
    bool UsesDataFolder() const;
    void OpenLogArgument();
    // A log chosen, dropped or named on the command line: in the file name box, the lists
    // reset, its folder remembered for the next choice and Analyze focused.
    void TakeLogFile(const QString& path);
    void BuildControls();
    void BuildMenus();
    CountryFileOptions CountryOptions() const;
    // Reads the call-sign prefix file when placing by call sign is on, and shows its date.
    void LoadPrefixes();
    void PlaceStatusLine();
    // Puts a text into one of the identity box's labels, in a smaller font when it would
    // not fit beside the picture.
    void FitIdentityLabel(QLabel* label, const QString& text);
    // "Country List Date: 2024-05-27": a caption and a date, as every date the program shows.
    static QString DateLabelText(const QString& caption, const QDate& date);

    // "sample-log.adi — DX Analysis, 20M, CW — Unworked Needed (290)", the first line of a
    // copy of a list.
    QString ListHeading(const char* listName, std::size_t count) const;
    // Copy List of one of shownLists_'s lists.
    void CopyShownList(const std::vector<std::string> ResultLists::*list, const char* listName);
    // Copy Selection of one of the three lists, which shows `lines` of shownLists_.
    void CopyListSelection(QTextEdit* box, const std::vector<std::string> ResultLists::*lines);
    // Confirmed, unconfirmed and needed, left to right.
    std::array<QTextEdit*, 3> ResultListBoxes() const;

    // The controls; their object names are the program's design names.
    QFrame* logFilePanel_;
    QLineEdit* fileNameBox_;
    QPushButton* browseButton_;
    QPushButton* analyzeButton_;
    QFrame* identityPanel_;
    QLabel* recordsLabel_;
    QLabel* countryDateLabel_;
    QLabel* prefixDateLabel_;
    QFrame* awardPanel_;
    QCheckBox* dxCheck_;
    QCheckBox* wasCheck_;
    RadioButtonGroup* bandChoice_;
    RadioButtonGroup* modeChoice_;
    QFrame* resultsPanel_;
    QLabel* analysisTypeLabel_;
    QLabel* confirmedLabel_;
    QLabel* unconfirmedLabel_;
    QLabel* neededLabel_;
    QTextEdit* confirmedList_;
    UnconfirmedList* unconfirmedList_;
    QTextEdit* neededList_;
    QLabel* detailsHintLabel_;
    QStatusBar* statusBar_;
    QLabel* statusPanel_;  // the status bar's first panel
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;  // beside the progress bar while an analysis runs
    QTimer* startUpTimer_;

    QAction* openLogAction_;
    QAction* moreBandsAction_;
    QAction* placeByCallAction_;
    QAction* printAction_;
    QAction* updateCountryListAction_;
    QAction* downloadLotwAction_;
    QAction* exitAction_;
    QAction* countryErrorsAction_;
    QAction* countryListAction_;
    QAction* ignoredAction_;
    QAction* qrzAction_;
    QAction* summaryAction_;
    QAction* whatsNewAction_;
    QAction* confirmedByAnyAction_;
    QAction* confirmedByLotwAction_;
    QAction* confirmedByCardAction_;
    QAction* copyConfirmedAction_;
    QAction* copyUnconfirmedAction_;
    QAction* copyNeededAction_;
    QAction* aboutAction_;
    QAction* helpAction_;
    QAction* releaseNotesAction_;
    QAction* copyAllConfirmedAction_;
    QAction* copyCallsAction_;
    QAction* copyAllUnconfirmedAction_;
    QAction* copyNeededSelectionAction_;
    QAction* copyAllNeededAction_;

    AboutWindow* aboutWindow_ = nullptr;
    IgnoredCountriesWindow* ignoredWindow_ = nullptr;
    CountryErrorsWindow* countryErrorsWindow_ = nullptr;
    QLabel* fileNameCaption_;
    QLabel* titleLabel_;
    QLabel* logoLabel_;
    QMenu* confirmedMenu_;
    QMenu* unconfirmedMenu_;
    QMenu* neededMenu_;
    QAction* copyConfirmedSelectionAction_;
    QAction* copyUnconfirmedSelectionAction_;
    HelpWindow* helpWindow_ = nullptr;
    ReleaseNotesWindow* releaseNotesWindow_ = nullptr;
    CountryListWindow* countryListWindow_ = nullptr;
    SummaryWindow* summaryWindow_ = nullptr;
    WhatsNewWindow* whatsNewWindow_ = nullptr;
    // The Logbook of the World download in progress, its progress box and its copy.
    LotwDownload* lotwDownload_ = nullptr;
    QProgressDialog* lotwProgress_ = nullptr;
    QString lotwCopy_;
    std::thread recordWorker_;
    int recordRuns_ = 0;      // comparisons started; only the latest one's is shown
    bool comparing_ = false;  // the latest comparison has not come back yet

    Session& session_;
    UiDialogService& dialogs_;
    MainWindowOptions options_;
    QWidget* client_;
    BackgroundPrint* printing_;
    BackgroundCopy* copying_;
    // The window of a download in the foreground, when the program has a network layer.
    std::shared_ptr<net::TransferMonitor> transferWindow_;
    // Set when the update check fetched a new package: the first-run notice is not needed.
    bool SuppressWarning = false;
    bool placed_ = false;  // centred on the screen at the first showing
    QString statusText_;   // whole, even when the panel shows it shortened
    std::unique_ptr<BackgroundAnalysis> analysis_;
    QTimer* progressPoll_ = nullptr;  // brings the progress bar up to date while a run goes on
    QShortcut* cancelKey_ = nullptr;
    // The update check's questions wait until the run has ended.
    std::optional<MessageHold> runHold_;
    // ... and those of a Logbook of the World download.
    std::optional<MessageHold> lotwHold_;
    // The lists on screen and the analysis they show; none before the first one.
    std::shared_ptr<const AnalysisResult> shownResult_;
    // Never null; a printout or copy in progress holds the lists it shows too.
    std::shared_ptr<const ResultLists> shownLists_ = std::make_shared<const ResultLists>();
    CommandLine commandLine_;
    QString logArgumentPath_;  // the log argument as a full path from the start folder
    int messageHolds_ = 0;
    bool runningHeld_ = false;
    // The first-run notice waits while the server has not answered: an update fetched then
    // makes it needless.
    bool updateCheckWaiting_ = false;
    UpdateOffer updateOffer_;
    bool noticeDue_ = false;
    // Why the data folder cannot be made or written when the program started in the home
    // folder, else 0. With a reason nothing is written anywhere: the built-in country list is
    // used from memory and the settings are not saved, rather than left in the home folder.
    int dataFolderError_ = 0;
};

}  // namespace zelvora
