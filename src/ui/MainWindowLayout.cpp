// MainWindow's controls, their places and the resize rule.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/MainWindow.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBarStyle.h"
#include "ui/UnconfirmedList.h"

namespace zelvora {

namespace {

// The identity box has a fixed width: a long date ("Country List Date: 15 Dec 2026" in
// some locales) gets a smaller font instead of being cut off.
void FitLabel(QLabel* label, const QString& text, int maxWidth) {
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->adjustSize();
    while (label->width() > maxWidth && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        label->adjustSize();
    }
}

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFrame* NewPanel(QWidget* parent, const char* name, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

void SetUpList(QTextEdit* list, const char* name, QRect place) {
    list->setObjectName(QLatin1String(name));
    list->setReadOnly(true);
    list->setAcceptDrops(false);
    list->setAcceptRichText(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(place);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    MarkScrollBarHandles(list);
}

QTextEdit* NewList(QWidget* parent, const char* name, QRect place) {
    auto* list = new QTextEdit(parent);
    SetUpList(list, name, place);
    return list;
}

// The client area below the menu bar; the resize rule follows its size.
class ClientArea final : public QWidget {
  public:
    using QWidget::QWidget;
    void OnResize(std::function<void()> resized) { resized_ = std::move(resized); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        if (resized_) resized_();
        QWidget::resizeEvent(event);
    }

  private:
    std::function<void()> resized_;
};

}  // namespace

void MainWindow::BuildControls() {
    setFont(PixelFont(QApplication::font(), 11, false));
    auto* client = new ClientArea(this);
    client_ = client;
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    client_->setContextMenuPolicy(Qt::CustomContextMenu);

    const QFont base = font();
    const QFont bold = PixelFont(base, 11, true);
    const QFont heading = PixelFont(base, 15, true);
    QPalette blue;
    blue.setColor(QPalette::WindowText, Qt::blue);

    // File chooser strip.
    logFilePanel_ = NewPanel(client_, "LogFilePanel", {23, 8, 657, 86});
    fileNameCaption_ =
        NewLabel(logFilePanel_, "ExclusionFileLabel", QStringLiteral("ADIF File:"), {15, 14}, bold);
    fileNameBox_ = new QLineEdit(logFilePanel_);
    fileNameBox_->setObjectName(QStringLiteral("FileName"));
    fileNameBox_->setGeometry(15, 33, 378, 21);
    browseButton_ = new QPushButton(QStringLiteral("Browse"), logFilePanel_);
    browseButton_->setObjectName(QStringLiteral("FindURLdir"));
    browseButton_->setGeometry(407, 32, 43, 24);
    browseButton_->setMinimumWidth(0);
    analyzeButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                     QStringLiteral("&Analyze QSO's"), logFilePanel_);
    analyzeButton_->setObjectName(QStringLiteral("AnalyzeBtn"));
    analyzeButton_->setGeometry(478, 26, 155, 36);
    analyzeButton_->setDefault(true);
    connect(fileNameBox_, &QLineEdit::textChanged, this, [this] { FileNameChange(); });
    // Enter in the file name box presses the window's default button.
    connect(fileNameBox_, &QLineEdit::returnPressed, analyzeButton_, [this] {
        if (analyzeButton_->isEnabled()) analyzeButton_->click();
    });
    connect(browseButton_, &QPushButton::clicked, this, &MainWindow::FindDirectoryClick);
    connect(analyzeButton_, &QPushButton::clicked, this, &MainWindow::AnalyzeBtnClick);

    // Identity box.
    identityPanel_ = NewPanel(client_, "IdentityPanel", {704, 8, 249, 86});
    titleLabel_ = NewLabel(identityPanel_, "Title", QStringLiteral("Zelvora"), {94, 10}, heading);
    titleLabel_->setPalette(blue);
    logoLabel_ = new QLabel(identityPanel_);
    logoLabel_->setObjectName(QStringLiteral("Image1"));
    logoLabel_->setGeometry(12, 10, 64, 64);
    logoLabel_->setScaledContents(true);
    logoLabel_->setPixmap(QPixmap(QStringLiteral(":/icons/zelvora-64.png")));
    recordsLabel_ = NewLabel(identityPanel_, "RecordNumLabel",
                             QStringLiteral("Records Analyzed: 0"), {92, 36}, base);
    countryDateLabel_ = NewLabel(identityPanel_, "CountryDateLabel",
                                 QStringLiteral("Country File Date: "), {92, 52}, base);
    prefixDateLabel_ = NewLabel(identityPanel_, "PrefixDateLabel",
                                QStringLiteral("Prefix File Date: "), {92, 68}, base);

    // DX/WAS switch.
    awardPanel_ = NewPanel(client_, "AwardPanel", {704, 110, 249, 61});
    dxCheck_ = new QCheckBox(QStringLiteral("DX Analysis"), awardPanel_);
    dxCheck_->setObjectName(QStringLiteral("DXCheck"));
    dxCheck_->setFont(bold);
    dxCheck_->setGeometry(78, 10, 97, 17);
    dxCheck_->setChecked(true);
    wasCheck_ = new QCheckBox(QStringLiteral("WAS Analysis"), awardPanel_);
    wasCheck_->setObjectName(QStringLiteral("StateCheck"));
    wasCheck_->setFont(bold);
    wasCheck_->setGeometry(78, 33, 114, 17);
    for (QCheckBox* box : {dxCheck_, wasCheck_})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    connect(dxCheck_, &QCheckBox::clicked, this, &MainWindow::DXCheckClick);
    connect(wasCheck_, &QCheckBox::clicked, this, &MainWindow::StateCheckClick);

    bandChoice_ = new RadioButtonGroup(QStringLiteral("Bands"), client_);
    bandChoice_->setObjectName(QStringLiteral("RadioBandBtn"));
    bandChoice_->setFont(bold);
    bandChoice_->setGeometry(704, 175, 113, 339);
    bandChoice_->SetItems({QStringLiteral("Mixed"), QStringLiteral("160m"), QStringLiteral("80m"),
                           QStringLiteral("60m"), QStringLiteral("40m"), QStringLiteral("30m"),
                           QStringLiteral("20m"), QStringLiteral("17m"), QStringLiteral("15m"),
                           QStringLiteral("12m"), QStringLiteral("10m"), QStringLiteral("6m"),
                           QStringLiteral("2m")});
    bandChoice_->SetItemIndex(0);
    connect(bandChoice_, &RadioButtonGroup::Clicked, this, &MainWindow::RadioBandBtnClick);

    modeChoice_ = new RadioButtonGroup(QStringLiteral("Mode"), client_);
    modeChoice_->setObjectName(QStringLiteral("RadioModeBtn"));
    modeChoice_->setFont(bold);
    modeChoice_->setGeometry(848, 175, 105, 107);
    modeChoice_->SetItems({QStringLiteral("Any"), QStringLiteral("CW"), QStringLiteral("Phone"),
                           QStringLiteral("Digital")});
    modeChoice_->SetItemIndex(0);
    connect(modeChoice_, &RadioButtonGroup::Clicked, this, &MainWindow::RadioModeBtnClick);

    // Result area.
    resultsPanel_ = NewPanel(client_, "ResultsPanel", {24, 110, 656, 409});
    analysisTypeLabel_ = new QLabel(QStringLiteral("Countries, Mixed, Any Mode"), resultsPanel_);
    analysisTypeLabel_->setObjectName(QStringLiteral("AnalysisTypeLabel"));
    analysisTypeLabel_->setFont(heading);
    analysisTypeLabel_->setPalette(blue);
    analysisTypeLabel_->setAlignment(Qt::AlignCenter);
    analysisTypeLabel_->setGeometry(14, 16, 635, 18);
    confirmedLabel_ =
        NewLabel(resultsPanel_, "ConfirmedLabel", QStringLiteral("Confirmed"), {14, 48}, bold);
    unconfirmedLabel_ = NewLabel(resultsPanel_, "UnconfirmedLabel",
                                 QStringLiteral("Worked But Unconfirmed"), {225, 48}, bold);
    neededLabel_ =
        NewLabel(resultsPanel_, "NeededLabel", QStringLiteral("Unworked Needed"), {445, 48}, bold);
    neededLabel_->setToolTip(QStringLiteral("Copy Needed List"));
    confirmedList_ = NewList(resultsPanel_, "RichEditConfirmed", {14, 67, 197, 307});
    unconfirmedList_ = new UnconfirmedList(resultsPanel_);
    SetUpList(unconfirmedList_, "RichEditUnconfirmed", {225, 67, 206, 307});
    unconfirmedList_->setLineWrapMode(QTextEdit::NoWrap);
    unconfirmedList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    neededList_ = NewList(resultsPanel_, "RichEditNeeded", {445, 67, 199, 307});
    detailsHintLabel_ = new QLabel(QStringLiteral("Click line for QSO details"), resultsPanel_);
    detailsHintLabel_->setObjectName(QStringLiteral("ClickforDetailsLabel"));
    detailsHintLabel_->setAlignment(Qt::AlignCenter);
    detailsHintLabel_->setGeometry(0, 380, 657, 13);
    QPalette grey;
    grey.setColor(QPalette::WindowText, Qt::gray);
    detailsHintLabel_->setPalette(grey);
    detailsHintLabel_->hide();

    statusBar_ = new QStatusBar(client_);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(statusBar_);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
    statusPanel_->setFixedWidth(StatusPanelMinWidth);
    statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar_->addWidget(statusPanel_);
    statusBar_->setGeometry(0, DesignClientHeight - 25, DesignClientWidth, 25);
    progressBar_ = new QProgressBar(client_);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setGeometry(85, 584, 150, 17);
    progressBar_->setTextVisible(false);
    progressBar_->hide();
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), client_);
    cancelButton_->setObjectName(QStringLiteral("CancelAnalysisButton"));
    cancelButton_->setToolTip(QStringLiteral("Stop the analysis (Esc)"));
    cancelButton_->setFocusPolicy(Qt::NoFocus);
    cancelButton_->resize(cancelButton_->sizeHint().width(), 21);
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &MainWindow::CancelAnalysisClick);

    // Tab order of the visible controls.
    setTabOrder(bandChoice_, modeChoice_);
    setTabOrder(modeChoice_, wasCheck_);
    setTabOrder(wasCheck_, dxCheck_);
    setTabOrder(dxCheck_, confirmedList_);
    setTabOrder(confirmedList_, unconfirmedList_);
    setTabOrder(unconfirmedList_, neededList_);
    setTabOrder(neededList_, browseButton_);
    setTabOrder(browseButton_, fileNameBox_);
    setTabOrder(fileNameBox_, analyzeButton_);

    client->OnResize([this] { FormResize(); });  // the resize rule, once every control exists
}

std::array<QTextEdit*, 3> MainWindow::ResultListBoxes() const {
    return {confirmedList_, unconfirmedList_, neededList_};
}

void MainWindow::FitIdentityLabel(QLabel* label, const QString& text) {
    FitLabel(label, text, identityPanel_->width() - label->x() - 4);
}

QString MainWindow::DateLabelText(const QString& caption, const QDate& date) {
    return caption + QLocale().toString(date, QLocale::ShortFormat);
}

void MainWindow::FitOnScreen(QSize wanted) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // What the window system adds around the window: title bar and borders.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    wanted = wanted.expandedTo(minimumSize());
    const int w = std::min(wanted.width(), std::max(area.width() - extraW, minimumWidth()));
    const int h = std::min(wanted.height(), std::max(area.height() - extraH, minimumHeight()));
    if (w != wanted.width() || h != wanted.height()) resize(w, h);
    const int outerW = w + extraW;
    const int outerH = h + extraH;
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - outerW));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - outerH));
    if (x != frame.x() || y != frame.y()) move(x, y);
}

void MainWindow::FormResize() {
    int W = width();
    int H = height();
    const int frameH = H - client_->height();  // menu bar above the client area
    const int RsidebarW = identityPanel_->width() + 3 * spacing;
    if (H < minH) {
        H = minH;
        resize(W, H);
    }
    const int minW2 = analyzeButton_->x() + analyzeButton_->width() + 2 * spacing + RsidebarW;
    if (W < std::max(minW, minW2)) {
        W = std::max(minW, minW2);
        resize(W, H);
    }
    const int ClientHeight = H - frameH;
    const int RsidebarL = W - RsidebarW + spacing;
    const int mainW = RsidebarL - 3 * spacing;

    identityPanel_->move(RsidebarL, identityPanel_->y());
    awardPanel_->move(RsidebarL, awardPanel_->y());
    bandChoice_->move(RsidebarL, bandChoice_->y());
    modeChoice_->move(bandChoice_->x() + identityPanel_->width() - modeChoice_->width(),
                      modeChoice_->y());
    logFilePanel_->resize(mainW, logFilePanel_->height());

    statusBar_->setGeometry(0, ClientHeight - statusBar_->height(), W, statusBar_->height());
    resultsPanel_->resize(
        mainW, ClientHeight - (logFilePanel_->height() + statusBar_->height() + 3 * spacing + 7));
    const int RichEditHeight = resultsPanel_->height() - (confirmedList_->y() + 2 * spacing);
    detailsHintLabel_->move(detailsHintLabel_->x(), confirmedList_->y() + RichEditHeight + 7);
    analysisTypeLabel_->resize(resultsPanel_->width() - 31, analysisTypeLabel_->height());
    detailsHintLabel_->resize(resultsPanel_->width(), detailsHintLabel_->height());

    const int third = (mainW - spacing) / 3;
    confirmedList_->setGeometry(confirmedList_->x(), confirmedList_->y(), third - spacing,
                                RichEditHeight);
    unconfirmedList_->setGeometry(third + spacing, unconfirmedList_->y(), third - spacing,
                                  RichEditHeight);
    neededList_->setGeometry(2 * third + spacing, neededList_->y(), third - spacing,
                             RichEditHeight);
    unconfirmedLabel_->move(unconfirmedList_->x(), unconfirmedLabel_->y());
    neededLabel_->move(neededList_->x(), neededLabel_->y());
    PlaceStatusLine();
}

void MainWindow::PlaceStatusLine() {
    // The panel is as wide as its text (at least its design width); the progress bar, while
    // shown, takes the room to its right and the Cancel button the end, so none covers another.
    const bool progress = !progressBar_->isHidden();
    const int cancelW = cancelButton_->isHidden() ? 0 : cancelButton_->width();
    const int cancelRoom = cancelW > 0 ? cancelW + spacing / 2 : 0;
    const int left = statusPanel_->x() > 0 ? statusPanel_->x() : 2;
    const int room =
        statusBar_->width() - left - spacing - (progress ? MinProgressWidth + cancelRoom : 0);
    const int frame = 2 * statusPanel_->frameWidth() + statusPanel_->margin() * 2 + 8;
    const QFontMetrics metrics(statusPanel_->font());
    int panelW = std::max(StatusPanelMinWidth, metrics.horizontalAdvance(statusText_) + frame);
    QString shown = statusText_;
    if (panelW > room) {
        // Only a window narrower than the text: the middle of a long path gives way.
        panelW = std::max(room, StatusPanelMinWidth);
        shown = metrics.elidedText(statusText_, Qt::ElideMiddle, panelW - frame);
    }
    statusPanel_->setText(shown);
    statusPanel_->setToolTip(shown == statusText_ ? QString() : statusText_);
    statusPanel_->setFixedWidth(panelW);
    const int barLeft = statusBar_->x() + left + panelW + spacing / 2;
    const int barRight = statusBar_->x() + statusBar_->width() - spacing - cancelRoom;
    progressBar_->setGeometry(barLeft,
                              statusBar_->y() + (statusBar_->height() - progressBar_->height()) / 2,
                              std::max(barRight - barLeft, 0), progressBar_->height());
    cancelButton_->move(barRight + spacing / 2,
                        statusBar_->y() + (statusBar_->height() - cancelButton_->height()) / 2);
    cancelButton_->raise();
}

}  // namespace zelvora
