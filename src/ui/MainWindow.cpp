#include "ui/MainWindow.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

#include "base/UniqueFile.h"
#include "base/UserTexts.h"
#include "engine/Analysis.h"
#include "engine/AnalysisTexts.h"
#include "engine/AwardSummary.h"
#include "engine/QsoDetails.h"
#include "engine/ResultChanges.h"
#include "engine/ResultLists.h"
#include "engine/ResultSnapshot.h"
#include "reference/ReferenceTables.h"
#include "reference/ServerAddress.h"
#include "ui/AboutForm.h"
#include "ui/AppInfo.h"
#include "ui/AwardsPart.h"
#include "ui/CountryListViewForm.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/FileNames.h"
#include "ui/HelpForm.h"
#include "ui/KeychainPasswordStore.h"
#include "ui/ListLines.h"
#include "ui/OutputTitles.h"
#include "ui/RadioGroup.h"
#include "ui/ReleaseNotesForm.h"
#include "ui/ScreenFit.h"
#include "ui/SetAsideListForm.h"
#include "ui/SummaryForm.h"
#include "ui/UnconfirmedList.h"
#include "ui/WhatsNewForm.h"

#ifdef ZELVORA_HAVE_NET
#include "net/Download.h"
#include "net/UpdateCheck.h"
#include "ui/TransferWindow.h"
#endif

// The program's pictures live in the window library, which the linker would otherwise leave
// out of the program.
static void InitPictures() {
    Q_INIT_RESOURCE(zelvora);
}

namespace zelvora {

namespace {

// $XDG_DATA_HOME, or ~/.local/share when it is unset or, against the rules, relative.
QString XdgDataHome() {
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// Makes the folder when it is missing and tries a file in it: errno of what failed, else 0.
int UsableFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return error.value();
    } else if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    std::string probe = folder + "/.Zelvora.XXXXXX";
    const int fd = CreateUniqueFile(probe, 0);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

bool IsAdifFile(const QUrl& url) {
    return url.isLocalFile() &&
           url.toLocalFile().endsWith(QStringLiteral(".adi"), Qt::CaseInsensitive);
}

}  // namespace

MainWindowOptions ProgramOptions(const QStringList& arguments) {
    MainWindowOptions options;
    options.SystemPrefixFile = SystemPrefixFile;
    options.Arguments = arguments;
    options.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.HomeFolder = QDir::homePath();
    options.DataFolder = XdgDataHome() + QStringLiteral("/Zelvora");
    options.ServerURL = ServerBaseUrl();
    options.Passwords = std::make_shared<KeychainPasswordStore>();
    return options;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    qsizetype next = 0;
    if (!arguments.isEmpty() && arguments.constFirst() == QStringLiteral("0")) {
        line.UpdateCheckOff = true;
        next = 1;
    }
    if (next < arguments.size()) line.LogFile = arguments.at(next);
    return line;
}

QString DesktopRuleFolder(const QString& startFolder) {
    const QFileInfo start(QDir::cleanPath(startFolder));
    if (start.fileName() != QLatin1String("Desktop")) return startFolder;
    const QString documents = QDir(start.absolutePath()).filePath(QStringLiteral("Documents"));
    return QFileInfo(documents).isDir() ? documents : startFolder;
}

MainWindow::MainWindow(Session& session, UiDialogService& dialogs, MainWindowOptions options,
                       QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      dialogs_(dialogs),
      options_(std::move(options)),
      analysis_(std::make_unique<BackgroundAnalysis>(options_.Analyze)) {
    InitPictures();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Zelvora"));
    setAcceptDrops(true);
    PreferredDir = options_.DocumentsFolder;
    commandLine_ = ParseCommandLine(options_.Arguments);
    // Before the start-up changes the current folder.
    if (!commandLine_.LogFile.isEmpty()) logArgumentPath_ = AbsoluteName(commandLine_.LogFile);

    BuildControls();
    BuildMenus();
    connect(unconfirmedList_, &UnconfirmedList::QrzPagesRequested, this,
            &MainWindow::OpenQrzPagesOf);

    // The secondary windows exist before the main window is first shown.
    aboutWindow_ = new AboutWindow(dialogs_, this);
    helpWindow_ = new HelpWindow(this);
    releaseNotesWindow_ = new ReleaseNotesWindow(this);
    ignoredWindow_ = new IgnoredCountriesWindow(dialogs_, this);
    countryListWindow_ = new CountryListWindow(this);
    countryErrorsWindow_ = new CountryErrorsWindow(dialogs_, this);
    summaryWindow_ = new SummaryWindow(dialogs_, this);
    whatsNewWindow_ = new WhatsNewWindow(dialogs_, this);
    printing_ = new BackgroundPrint(dialogs_, this);
    copying_ = new BackgroundCopy(this);

    SetBandList(false);
    resize(DefaultWidth, DefaultHeight);

    startUpTimer_ = new QTimer(this);
    startUpTimer_->setObjectName(QStringLiteral("Load"));
    startUpTimer_->setInterval(100);
    startUpTimer_->setSingleShot(true);
    connect(startUpTimer_, &QTimer::timeout, this, &MainWindow::LoadTimer);
    startUpTimer_->start();

    progressPoll_ = new QTimer(this);
    progressPoll_->setInterval(50);
    connect(progressPoll_, &QTimer::timeout, this,
            [this] { progressBar_->setValue(analysis_->PerMille()); });
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, &MainWindow::CancelAnalysisClick);
}

MainWindow::~MainWindow() {
    // The workers end before the window they report to.
    analysis_.reset();
    if (recordWorker_.joinable()) recordWorker_.join();
    runHold_.reset();
}

void MainWindow::UseNetwork() {
#ifdef ZELVORA_HAVE_NET
    if (options_.ServerURL.empty()) return;
    auto transferWindow = std::make_shared<TransferWindow>(this);
    transferWindow_ = transferWindow;
    options_.Download = MakeDownloadFunction(*this, {.Monitor = transferWindow.get()});
    options_.CheckForUpdate = [this, transferWindow](const std::string& CurrentVer,
                                                     std::function<void(UpdateOffer)> answered) {
        UpdateCheckOptions check;
        check.URL = UpdateURL(options_.ServerURL);
        check.Transfer.Monitor = transferWindow.get();
        StartUpdateCheck(this, CurrentVer, *this, dialogs_, std::move(answered), check);
    };
#endif
}

// Start-up and closing.

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    if (!placed_) {
        placed_ = true;
        FitOnScreen(*this, size());
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    FormShow();
}

void MainWindow::FormShow() {
    const QString version = QString::fromStdString(FileVersion());
    aboutWindow_->setVersionText(QStringLiteral("Version ") + version);
    aboutWindow_->setCopyrightText(QString::fromStdString(LegalCopyright()));
    setWindowTitle(QStringLiteral("Zelvora - Version ") + version);
    helpWindow_->loadHelp();
}

void MainWindow::LoadTimer() {
    SuppressWarning = false;
    session_.CountryFlags.CountryFileExists = false;
    analyzeButton_->setEnabled(false);
    session_.CountryFlags.CountriesLoaded = false;
    session_.Result.reset();
    startUpTimer_->stop();
    session_.Reference.SetBandList(false);  // the radio items stay as designed

    // The data folder takes the place of the start folder before the country file is looked
    // for, so that its date and the first-run notice follow the file the program will use.
    const bool fromHome = UsesDataFolder();
    if (fromHome) {
        dataFolderError_ = UsableFolder(BytesFromName(options_.DataFolder));
        if (dataFolderError_ == 0) QDir::setCurrent(options_.DataFolder);
    }

    GetCountryListDate(session_.CountryFlags, CountryOptions().FileName, *this);

    // The notice waits for the update check, since an update fetched now suppresses it; the
    // check runs in the background and the window stays usable meanwhile.
    noticeDue_ = !session_.CountryFlags.CountryFileExists;
    if (!commandLine_.UpdateCheckOff && !options_.ServerURL.empty() && options_.CheckForUpdate) {
        updateCheckWaiting_ = true;
        options_.CheckForUpdate(
            FileVersion(), [this](UpdateOffer offer) { UpdateCheckAnswered(std::move(offer)); });
    }
    RunHeldMessages();

    {
        const MessageHold hold(*this);
        const QString dir = QDir::currentPath();
        PreferredDir = options_.DocumentsFolder;
        if (fromHome) {
            AppDir = options_.DataFolder;
            if (dataFolderError_ != 0)
                dialogs_.ShowMessage(MessageKind::Warning,
                                     DataFolderErrorText(BytesFromName(AppDir), dataFolderError_));
        } else {
            AppDir = DesktopRuleFolder(dir);
            if (AppDir != dir) QDir::setCurrent(AppDir);  // a failure is ignored
        }
        ReadSettings();
        LoadPrefixes();
    }
    OpenLogArgument();
}

bool MainWindow::UsesDataFolder() const {
    if (options_.DataFolder.isEmpty()) return false;
    if (StartedInHomeFolder()) return true;
    // A folder that has been used the portable way goes on being used.
    const QString portable = DesktopRuleFolder(QDir::currentPath());
    return !QFileInfo::exists(QDir(portable).filePath(QStringLiteral("Zelvora.ini")));
}

bool MainWindow::StartedInHomeFolder() const {
    if (options_.HomeFolder.isEmpty() || options_.DataFolder.isEmpty()) return false;
    const QString home = QFileInfo(options_.HomeFolder).canonicalFilePath();
    return !home.isEmpty() && QFileInfo(QDir::currentPath()).canonicalFilePath() == home;
}

// A log named on the command line is opened as a dropped one and analysed at once.
void MainWindow::OpenLogArgument() {
    if (logArgumentPath_.isEmpty()) return;
    const std::string bytes = BytesFromName(logArgumentPath_);
    struct stat info {};
    if (::stat(bytes.c_str(), &info) != 0) {
        dialogs_.ShowMessage(MessageKind::Error, "File \"" + bytes + "\" Not Found.");
        return;
    }
    TakeLogFile(logArgumentPath_);
    AnalyzeBtnClick();
}

void MainWindow::UpdateCheckAnswered(UpdateOffer offer) {
    updateCheckWaiting_ = false;
    updateOffer_ = std::move(offer);
    RunHeldMessages();
}

void MainWindow::RunHeldMessages() {
    if (messageHolds_ > 0 || runningHeld_) return;
    runningHeld_ = true;
    if (updateOffer_) {
        const UpdateOffer offer = std::move(updateOffer_);
        updateOffer_ = nullptr;
        // A file the check cannot write ends the check only.
        try {
            offer(SuppressWarning);
        } catch (const std::exception& error) {
            ReportError(&dialogs_, error);
        }
    }
    if (noticeDue_ && !updateCheckWaiting_) {
        noticeDue_ = false;
        if (!SuppressWarning) dialogs_.ShowMessage(MessageKind::Information, FirstRunNoticeText);
    }
    runningHeld_ = false;
}

MainWindow::MessageHold::MessageHold(MainWindow& form) : form_(form) {
    ++form_.messageHolds_;
}

MainWindow::MessageHold::~MessageHold() {
    // From the event loop, once the handler that held them has returned.
    if (--form_.messageHolds_ == 0 && (form_.updateOffer_ || form_.noticeDue_))
        QTimer::singleShot(0, &form_, [form = &form_] { form->RunHeldMessages(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void MainWindow::FormClose() {
    SaveSettings();
}

void MainWindow::Exit1Click() {
    close();
}

// The log file and the analysis.

void MainWindow::FindDirectoryClick() {
    const MessageHold hold(*this);
    const auto chosen = dialogs_.AskOpenFileName("ADIF File to Import:", "ADIF file (*.adi)",
                                                 BytesFromName(PreferredDir));
    if (!chosen) return;
    TakeLogFile(NameFromBytes(*chosen));
}

void MainWindow::TakeLogFile(const QString& path) {
    fileNameBox_->setText(path);
    FileNameChange();  // choosing the same file again resets as well
    const std::filesystem::path folder = std::filesystem::path(BytesFromName(AbsoluteName(path)));
    PreferredDir = NameFromBytes(folder.parent_path().string()) + QLatin1Char('/');
    analyzeButton_->setFocus();
}

void MainWindow::FileNameChange() {
    // A run of the previous log would show it under the new name.
    StopAnalysis();
    DiscardAnalysis();
    analyzeButton_->setEnabled(true);
}

void MainWindow::DiscardAnalysis() {
    session_.Result.reset();
    countryErrorsAction_->setEnabled(false);
    ignoredAction_->setEnabled(false);
    countryErrorsWindow_->SetList(nullptr);
    countryErrorsWindow_->SetNote({});
    ignoredWindow_->SetList(nullptr);
    ResetData();
    printAction_->setEnabled(false);
    qrzAction_->setEnabled(false);
    summaryAction_->setEnabled(false);
    detailsHintLabel_->hide();
    SetRecordsAnalyzed("Records Analyzed: 0");
    confirmedLabel_->setText(QStringLiteral("Confirmed"));
    unconfirmedLabel_->setText(QStringLiteral("Worked But Unconfirmed"));
    neededLabel_->setText(QStringLiteral("Unworked Needed"));
    for (QLabel* label : {confirmedLabel_, unconfirmedLabel_, neededLabel_}) label->adjustSize();
}

CountryFileOptions MainWindow::CountryOptions() const {
    CountryFileOptions options;
    // Named in full, so that an update that cannot write it there says so instead of
    // writing into the current folder.
    if (dataFolderError_ != 0)
        options.FileName = BytesFromName(options_.DataFolder) + "/" + CountryFileName;
    options.CountryURL = CountryURL(options_.ServerURL);
    options.Download = options_.Download;
    return options;
}

void MainWindow::AnalyzeBtnClick() {
    StopAnalysis();
    const MessageHold hold(*this);
    LoadPrefixes();  // a newer file may have been put in place since
    // On this thread: it may download the list and ask the user.
    try {
        if (dataFolderError_ == 0)
            LoadCountries(session_.Reference, session_.CountryFlags, CountryOptions(), *this,
                          dialogs_);
        else if (!session_.CountryFlags.CountriesLoaded)
            LoadBuiltInCountries(session_.Reference, session_.CountryFlags, *this);
    } catch (const std::exception& error) {  // a downloaded list that cannot be written
        ReportError(&dialogs_, error);
        return;
    }

    // Copies: a band list, country list or prefix file changed meanwhile does not reach the run.
    analysis_->Start(BytesFromName(fileNameBox_->text()),
                     std::make_shared<const ReferenceData>(session_.Reference),
                     std::make_shared<const CallSignLookup>(session_.Calls),
                     [this](AnalysisOutcome outcome) { AnalysisDone(std::move(outcome)); });
    runHold_.emplace(*this);
    cancelButton_->show();
    ProgressStart(1000);
    cancelKey_->setEnabled(true);
    UpdateStatus(AnalyzingStatusText);
    progressPoll_->start();
}

bool MainWindow::AnalysisRunning() const {
    return analysis_->Running() || comparing_;
}

void MainWindow::CancelAnalysisClick() {
    StopAnalysis();
}

void MainWindow::StopAnalysis() {
    if (!analysis_->Running()) return;
    analysis_->Cancel();
    HideRunProgress();
    runHold_.reset();
}

void MainWindow::HideRunProgress() {
    progressPoll_->stop();
    cancelKey_->setEnabled(false);
    cancelButton_->hide();
    ProgressHide();
    UpdateStatus("");
}

void MainWindow::AnalysisDone(AnalysisOutcome outcome) {
    HideRunProgress();
    if (!outcome.result) {
        // A failed run leaves nothing of the previous analysis that could pass for this log's.
        if (outcome.error && outcome.error->kind == AnalysisError::Kind::Failed) {
            DiscardAnalysis();
            dialogs_.ShowMessage(MessageKind::Error, outcome.error->message);
        }
        if (!analysis_->Running()) runHold_.reset();
        return;
    }
    const std::shared_ptr<const AnalysisResult> result = std::move(outcome.result);
    session_.Result = result;
    SetRecordsAnalyzed(RecordsAnalyzedText(result->Records));
    countryErrorsWindow_->SetList({result, &result->SetAside.CountryErrors}, fileNameBox_->text());
    const int placeable = result->SetAside.PlaceableByCall;
    countryErrorsWindow_->SetNote(
        placeable > 0 ? QString::fromStdString(PlaceableByCallText(placeable)) : QString());
    ignoredWindow_->SetList({result, &result->SetAside.Ignored}, fileNameBox_->text());
    // The lists first: the windows and notices of the report are modal and would otherwise
    // stand over empty lists.
    DisplayData();
    EndOfRunReport(*result, *this, dialogs_);
    // The held messages wait for What's New as well.
    CompareWithLastAnalysis(result, session_.Result == result);
}

void MainWindow::CompareWithLastAnalysis(std::shared_ptr<const AnalysisResult> result, bool show) {
    // The data folder was said to be unusable at start-up: no record, and no second warning.
    if (dataFolderError_ != 0) {
        if (!analysis_->Running()) runHold_.reset();
        return;
    }
    const QString logName = NameFromBytes(result->LogFileName);
    std::string logPath = BytesFromName(QFileInfo(logName).absoluteFilePath());
    std::string record = BytesFromName(AppDir.isEmpty() ? QDir::currentPath() : AppDir) + "/" +
                         SnapshotFileName(logPath);
    const ConfirmedBy by = ConfirmedChoice();
    const int run = ++recordRuns_;
    comparing_ = true;
    // One record is written at a time, in the order of the runs.
    if (recordWorker_.joinable()) recordWorker_.join();
    recordWorker_ = std::thread([this, result = std::move(result), logPath = std::move(logPath),
                                 record = std::move(record), by, run, logName, show] {
        ResultChanges changes;
        int error = 0;
        try {
            const std::optional<ResultSnapshot> before = ReadSnapshot(record, logPath);
            const ResultSnapshot after = SnapshotOf(*result, logPath);
            if (before) changes = CompareSnapshots(*before, after, by);
            error = WriteSnapshot(record, after);
        } catch (const std::bad_alloc&) {
            error = ENOMEM;
        }
        QMetaObject::invokeMethod(
            this,
            [this, run, changes = std::move(changes), error, record, logName, show] {
                ComparisonDone(run, changes, error, record, logName, show);
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::ComparisonDone(int run, const ResultChanges& changes, int writeError,
                                const std::string& record, const QString& logName, bool show) {
    if (writeError != 0)
        dialogs_.ShowMessage(MessageKind::Warning, RecordNotSavedText(writeError, record));
    // A later run's comparison is on its way: this one's changes are no longer the last.
    if (run != recordRuns_) return;
    comparing_ = false;
    whatsNewWindow_->SetChanges(changes, logName);
    whatsNewAction_->setEnabled(!changes.Empty());
    if (show && !changes.Empty() && !analysis_->Running()) dialogs_.ShowModal(*whatsNewWindow_);
    if (!analysis_->Running()) runHold_.reset();
}

void MainWindow::WhatsNew1Click() {
    if (whatsNewWindow_->HasChanges()) dialogs_.ShowModal(*whatsNewWindow_);
}

void MainWindow::ResetData() {
    confirmedList_->clear();
    neededList_->clear();
    unconfirmedList_->ClearLines();
    shownResult_.reset();
    shownLists_ = std::make_shared<const ResultLists>();
}

void MainWindow::DisplayData() {
    if (!session_.Result) return;
    UpdateStatus("Analyzing log...");
    ResetData();
    const AnalysisKind kind = dxCheck_->isChecked() ? AnalysisKind::DX : AnalysisKind::WAS;
    shownResult_ = session_.Result;
    shownLists_ = std::make_shared<const ResultLists>(
        BuildResultLists(*shownResult_, kind, bandChoice_->ItemIndex(), modeChoice_->ItemIndex(),
                         ConfirmedChoice()));
    const ResultLists& lists = *shownLists_;

    analysisTypeLabel_->setText(QString::fromStdString(lists.AnalysisTypeLabel));
    ShowLines(confirmedList_, lists.Confirmed);
    unconfirmedList_->SetLines(shownResult_, lists);
    ShowLines(neededList_, lists.Needed);

    confirmedLabel_->setText(QString::fromStdString(lists.ConfirmedLabel));
    unconfirmedLabel_->setText(QString::fromStdString(lists.UnconfirmedLabel));
    neededLabel_->setText(QString::fromStdString(lists.NeededLabel));
    for (QLabel* label : {confirmedLabel_, unconfirmedLabel_, neededLabel_}) label->adjustSize();

    for (QTextEdit* list : ResultListBoxes()) {
        list->setFocus();
        list->moveCursor(QTextCursor::Start);
        list->ensureCursorVisible();
    }
    UpdateStatus("");
    printAction_->setEnabled(true);
    qrzAction_->setEnabled(true);
    summaryAction_->setEnabled(true);
    detailsHintLabel_->setVisible(lists.ShowClickForDetails);
    if (!lists.NoRecordsNotice.empty())
        dialogs_.ShowMessage(MessageKind::Information, lists.NoRecordsNotice);
    else if (lists.QslWarningDue)
        dialogs_.ShowMessage(MessageKind::Information, QslWarningText);
}

bool MainWindow::MoreBands() const {
    return session_.Reference.MoreBands();
}

void MainWindow::SetBandList(bool extended) {
    session_.Reference.SetBandList(extended);
    QStringList items;
    for (int i = 0; i < session_.Reference.Bands; ++i)
        items << QString::fromStdString(session_.Reference.Band[static_cast<std::size_t>(i)]);
    bandChoice_->SetItems(items);
    bandChoice_->SetItemIndex(0);
    moreBandsAction_->setText(extended ? QStringLiteral("Less &Bands")
                                       : QStringLiteral("More &Bands"));
}

// The lists on screen were made with the other band list or placement: the log is analysed
// again, when one was.
void MainWindow::MoreBands1Click() {
    const bool again = session_.Result || AnalysisRunning();
    FileNameChange();
    SetBandList(!MoreBands());
    if (again) AnalyzeBtnClick();
}

void MainWindow::CountriesFromCallSigns1Click() {
    const bool again = session_.Result || AnalysisRunning();
    FileNameChange();
    LoadPrefixes();
    if (again) AnalyzeBtnClick();
}

void MainWindow::LoadPrefixes() {
    // Loaded when off as well: the country errors then say how many it would place.
    QString path = QString::fromStdString(LoadPrefixFile(
        session_.Calls, PrefixFileCandidates(BytesFromName(AppDir), options_.SystemPrefixFile)));
    const bool on = placeByCallAction_->isChecked();
    session_.Calls.SetPlacing(on);
    QString text = QStringLiteral("Prefix File: none");
    if (!on) {
        text = QStringLiteral("Prefix File: off");
        path.clear();
    }
    if (!path.isEmpty()) {
        // The file's own version date; its modification time when it has none.
        QDate date = QDate::fromString(QString::fromStdString(session_.Calls.Version()),
                                       QStringLiteral("yyyyMMdd"));
        if (!date.isValid()) date = QFileInfo(path).lastModified().date();
        text = DateLabelText(QStringLiteral("Prefix File Date: "), date);
    }
    FitIdentityLabel(prefixDateLabel_, text);
    prefixDateLabel_->setToolTip(path);
}

void MainWindow::RadioBandBtnClick() {
    if (session_.Result) DisplayData();
}

void MainWindow::RadioModeBtnClick() {
    if (session_.Result) DisplayData();
}

// The two boxes act as one two-way switch; the lists are redisplayed once per click.
void MainWindow::DXCheckClick() {
    wasCheck_->setChecked(!dxCheck_->isChecked());
    if (session_.Result) DisplayData();
}

void MainWindow::StateCheckClick() {
    dxCheck_->setChecked(!wasCheck_->isChecked());
    if (session_.Result) DisplayData();
}

void MainWindow::UpdateCountryFile1Click() {
    const MessageHold hold(*this);
    const int loads = session_.Reference.CountryListLoads();
    UpdateCountryFile(session_.Reference, session_.CountryFlags, CountryOptions(), *this, dialogs_);
    // The analysis on screen, or the one running, was made with the old list: it goes as with
    // a new log file.
    if ((session_.Result || AnalysisRunning()) && session_.Reference.CountryListLoads() != loads) {
        FileNameChange();
        UpdateStatus(CountryListChangedText);
    }
}

// Secondary windows.

void MainWindow::About1Click() {
    dialogs_.ShowModal(*aboutWindow_);
}

void MainWindow::Help1Click() {
    dialogs_.ShowModal(*helpWindow_);
}

void MainWindow::ReleaseNotes1Click() {
    dialogs_.ShowModal(*releaseNotesWindow_);
}

void MainWindow::CountryErrors1Click() {
    dialogs_.ShowModal(*countryErrorsWindow_);
}

void MainWindow::IgnoredCountries1Click() {
    dialogs_.ShowModal(*ignoredWindow_);
}

void MainWindow::CountryList1Click() {
    dialogs_.ShowModal(*countryListWindow_);
}

// The award and band list the main window shows now.
void MainWindow::Summary1Click() {
    const AnalysisKind kind = dxCheck_->isChecked() ? AnalysisKind::DX : AnalysisKind::WAS;
    if (!session_.Result) return;
    summaryWindow_->SetSummary(BuildAwardSummary(*session_.Result, kind, ConfirmedChoice()),
                               fileNameBox_->text());
    summaryWindow_->SetAwards(
        BuildAwardProgress(*session_.Result, ConfirmedChoice(), AwardsPart::CallsAsked));
    dialogs_.ShowModal(*summaryWindow_);
}

// QSO details and QRZ pages of the unconfirmed list.

void MainWindow::RichEditUnconfirmedClick() {
    unconfirmedList_->ShowLineDetails();
}

void MainWindow::OpenQRZpages() {
    unconfirmedList_->OpenQrzPages();
}

void MainWindow::OpenQrzPagesOf(const QStringList& calls) {
    // A browser tab per call: more than a handful is asked first.
    if (calls.size() > MaxQrzPagesUnasked &&
        !dialogs_.AskYesNo(OpenQrzPagesQuestion(calls.size()).toStdString()))
        return;
    for (const QString& call : calls) dialogs_.OpenUrl(QrzUrl(call.toStdString()));
}

QString OpenQrzPagesQuestion(qsizetype pages) {
    return QStringLiteral("Open %1 QRZ pages?").arg(QLocale().toString(pages));
}

void MainWindow::ViewQRZClick() {
    if (unconfirmedList_->HasFocusedLines())
        OpenQRZpages();
    else
        dialogs_.ShowMessage(MessageKind::Warning, NoCallSelectedText);
}

// Drag and drop of a log.

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && IsAdifFile(urls.constFirst())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !IsAdifFile(urls.constFirst())) return;
    TakeLogFile(NameOfLocalFile(urls.constFirst()));
    event->acceptProposedAction();
}

}  // namespace zelvora
