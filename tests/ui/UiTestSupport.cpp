/*
 * Runs the main form for tests without a person at the screen or a network behind it. The fixture
 * writes the country list into its folder, then starts the form on options that fail each download
 * and record what was asked for. Questions the form puts through its dialog service are recorded
 * and answered from what the test has queued beforehand. StartedForm ties the form to those
 * dialogs and takes it down before them. A scratch folder stands in as current and temporary
 * folder, and the remaining helpers build ADIF text, run command-line tools and sample a drawn
 * scroll bar.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "TestSupport.h"
#include "engine/WorkingFile.h"
#include "reference/CountryListFile.h"
#include "ui/ErrorReportingApplication.h"

namespace zelvora::test {

QByteArray BuiltInList() {
    const auto list = BuiltInCountryList();
    return QByteArray(list.data(), static_cast<qsizetype>(list.size()));
}

void AnalysisWindowTest::SetUp() {
    folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    form = std::make_unique<StartedForm>(QuietOptions(folder.Path(), network));
}

void AnalysisWindowTest::Analyze(const std::string& log) {
    // Each call overwrites the same log.adi, so a second log is analysed under an unchanged path.
    F().FileName->setText(folder.Write(QStringLiteral("log.adi"), QByteArray::fromStdString(log)));
    F().AnalyzeBtn->click();
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    // Fonts set "fi" as one ligature glyph; read it back as two letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

void PrintTo(const ShownMessage& message, std::ostream* out) {
    // The enum value is the index, so these words must stand in the order of MessageKind, with one
    // for each kind.
    static const char* const kinds[] = {"Information", "Warning", "Error", "Question"};
    std::string text;
    // A raw carriage return would let a terminal overwrite the start of the line, so it is spelled
    // out; line feeds pass through unchanged.
    for (char c : message.Text) text += c == '\r' ? std::string("\\r") : std::string(1, c);
    *out << kinds[static_cast<int>(message.Kind)] << " \"" << text << "\"";
}

void RecordingDialogs::ShowMessage(MessageKind kind, const std::string& text) {
    Messages.push_back({kind, text});
}

// Answers are used up in the order queued and an empty queue means no: with true and false queued,
// three questions get true, false, false.
bool RecordingDialogs::AskYesNo(const std::string& text) {
    Messages.push_back({MessageKind::Question, text});
    if (YesNoAnswers.empty()) return false;
    const bool answer = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return answer;
}

std::optional<std::string> RecordingDialogs::AskOpenFileName(const std::string& title,
                                                             const std::string& filter,
                                                             const std::string& startFolder) {
    OpenFileQuestions.push_back({title, filter, startFolder});
    if (OpenFileAnswers.empty()) return std::nullopt;
    // Copied before the pop, which destroys the element that front() refers to.
    auto answer = OpenFileAnswers.front();
    OpenFileAnswers.pop_front();
    return answer;
}

std::optional<std::string> RecordingDialogs::AskSaveFileName(const std::string& presetName) {
    SaveFileQuestions.push_back(presetName);
    if (SaveFileAnswers.empty()) return std::nullopt;
    auto answer = SaveFileAnswers.front();
    SaveFileAnswers.pop_front();
    return answer;
}

void RecordingDialogs::OpenUrl(const std::string& url) {
    OpenedUrls.push_back(url);
}

bool RecordingDialogs::AskPrint(QPrinter& printer) {
    ++PrintQuestions;
    if (!PrintToPdf) return false;
    // Set explicitly so that the output is a PDF even when the file name has no .pdf ending.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*PrintToPdf);
    return true;
}

void RecordingDialogs::ShowModal(QDialog& window) {
    ModalWindows.push_back(window.objectName().toStdString());
    // show() returns at once where exec() would block; the event pass below then lets the window
    // handle its show and paint events before OnModal looks at it.
    window.show();
    QApplication::processEvents();
    if (OnModal) OnModal(window);
    window.close();
}

std::vector<std::string> RecordingDialogs::TextsOf(MessageKind kind) const {
    std::vector<std::string> texts;
    for (const ShownMessage& message : Messages)
        if (message.Kind == kind) texts.push_back(message.Text);
    return texts;
}

ScratchFolder::ScratchFolder() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        throw std::runtime_error("cannot make a scratch folder current");
    // Remembered apart from the value because qgetenv gives an empty array both for an unset and
    // for an empty variable.
    hadTmpDir_ = qEnvironmentVariableIsSet("TMPDIR");
    previousTmpDir_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir_.path()));
}

ScratchFolder::~ScratchFolder() {
    // Members are destroyed after this body, so the process has left the folder before dir_ goes.
    QDir::setCurrent(previous_);
    if (hadTmpDir_)
        qputenv("TMPDIR", previousTmpDir_);
    else
        qunsetenv("TMPDIR");
}

QStringList ScratchFolder::WorkingFiles() const {
    return QDir(dir_.path())
        .entryList({QLatin1String(WorkingFilePrefix) + QLatin1Char('*')}, QDir::Files);
}

QString ScratchFolder::File(const QString& name) const {
    return dir_.path() + QLatin1Char('/') + name;
}

QString ScratchFolder::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = File(name);
    // Lets the name contain subfolders; a failure here surfaces as the failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QByteArray ScratchFolder::Read(const QString& name) const {
    QFile file(File(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

MainFormOptions QuietOptions(const QString& documentsFolder, QuietNetwork& network,
                             QStringList arguments) {
    MainFormOptions options;
    options.Arguments = std::move(arguments);
    options.DocumentsFolder = documentsFolder;
    // The lambdas hold the network by reference, so it has to outlive the form that receives these
    // options.
    options.Download = [&network](const std::string& url, const std::string&) {
        network.Downloads.push_back(url);
        return false;
    };
    options.ServerURL = QuietServer;
    options.CheckForUpdate = [&network](const std::string&,
                                        std::function<void(UpdateOffer)> answered) {
        ++network.UpdateChecks;
        answered(nullptr);
    };
    return options;
}

namespace {
ErrorReportingApplication* App() {
    return dynamic_cast<ErrorReportingApplication*>(qApp);
}
}  // namespace

StartedForm::StartedForm(MainFormOptions options, bool waitForStartUp) {
    if (App()) App()->SetErrorDialogs(&dialogs);
    form = std::make_unique<TForm1>(session, dialogs, std::move(options));
    form->show();
    if (waitForStartUp) WaitForStartUp();
}

StartedForm::~StartedForm() {
    form.reset();
    // Cleared only if still ours, so that dialogs registered by a later form stay in place.
    if (App() && App()->ErrorDialogs() == &dialogs) App()->SetErrorDialogs(nullptr);
}

void StartedForm::WaitForStartUp() {
    if (!QTest::qWaitFor([this] { return !form->Load->isActive(); }, 5000))
        throw std::runtime_error("the start-up sequence did not run");
    QApplication::processEvents();
}

std::string AdifRecord(std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string record;
    for (const auto& [name, value] : fields)
        record += "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
    return record + "<EOR>\n";
}

HandleAndTrack HandleAndTrackGrey(QScrollBar* bar) {
    if (bar->maximum() <= bar->minimum()) throw std::runtime_error("the bar does not scroll");
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarGroove, bar);
    // Keeps the second sample clear of the handle: with its bottom at 40 and the track's at 100
    // the sample is taken at 70, while a track ending at 44 is refused.
    if (handle.bottom() + 4 >= track.bottom())
        throw std::runtime_error("no track shows below the handle");
    const QImage picture = bar->grab().toImage();
    return {qGray(picture.pixel(handle.center())),
            qGray(picture.pixel(track.center().x(), (handle.bottom() + track.bottom()) / 2))};
}

}  // namespace zelvora::test
