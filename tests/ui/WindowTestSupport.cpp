#include "WindowTestSupport.h"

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
    F().FileName->setText(folder.Write(QStringLiteral("log.adi"), QByteArray::fromStdString(log)));
    form->AnalyzeAndWait();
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

bool RecordingWindowDialogs::AskPrint(QPrinter& printer) {
    ++PrintQuestions;
    if (!PrintToPdf) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*PrintToPdf);
    return true;
}

void RecordingWindowDialogs::ShowModal(QDialog& window) {
    ModalWindows.push_back(window.objectName().toStdString());
    window.show();
    QApplication::processEvents();
    if (OnModal) OnModal(window);
    window.close();
}

MainFormOptions QuietOptions(const QString& documentsFolder, QuietNetwork& network,
                             QStringList arguments) {
    MainFormOptions options;
    options.Arguments = std::move(arguments);
    options.DocumentsFolder = documentsFolder;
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
    if (App() && App()->ErrorDialogs() == &dialogs) App()->SetErrorDialogs(nullptr);
}

void StartedForm::WaitForStartUp() {
    if (!QTest::qWaitFor([this] { return !form->Load->isActive(); }, 5000))
        throw std::runtime_error("the start-up sequence did not run");
    QApplication::processEvents();
}

void StartedForm::WaitForAnalysis() {
    if (!QTest::qWaitFor([this] { return !form->AnalysisRunning(); }, 30000))
        throw std::runtime_error("the analysis did not end");
}

void StartedForm::AnalyzeAndWait() {
    form->AnalyzeBtn->click();
    WaitForAnalysis();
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
    if (handle.bottom() + 4 >= track.bottom())
        throw std::runtime_error("no track shows below the handle");
    const QImage picture = bar->grab().toImage();
    return {qGray(picture.pixel(handle.center())),
            qGray(picture.pixel(track.center().x(), (handle.bottom() + track.bottom()) / 2))};
}

}  // namespace zelvora::test
