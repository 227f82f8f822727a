// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kdirectorychooser.h"
#include "kexportcallguard.h"
#include "kexportfolder.h"
#include "kexportloadingtips.h"
#include "kplacementkeeper.h"
#include "kvantiletitlewidget.h"

#include <buildimagepresentation.h>
#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <fittotext.h>
#include <hostaccessors.h>
#include <kdpiscaling.h>
#include <kaccessiblemarks.h>
#include <kfocusring.h>
#include <klocalizedresources.h>
#include <kresourcepaths.h>
#include <opendocument.h>
#include <outputfilename.h>
#include <postusageevent.h>
#include <revealfile.h>
#include <usageevents.h>

#include <kliteshadowborder.h>

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

double nowMs()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

using Params = QHash<QString, QString>;

// A page of the stack before anything is built on it.
QWidget *newPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    new QVBoxLayout(page);
    return page;
}

QLabel *newLabel(const QString &text, const QString &styleSheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(styleSheet);
    return label;
}

// Marks the button that Enter presses on its page.
const char PageDefaultProperty[] = "pageDefault";

// The start button and the result pages' buttons, each its page's default.
QPushButton *newPrimaryButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setProperty(PageDefaultProperty, true);
    button->setFixedSize(dpiScaledSize(160, 44));
    button->setStyleSheet(KDialogStyles::primaryButton());
    return button;
}

// A flat, underlined text button that never grows past its maximum width: a long path
// is cut off at the right rather than widening the page.
QPushButton *newLinkButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setStyleSheet(KDialogStyles::linkButton());
    button->setMaximumWidth(dpiScaledInt(408));
    QFont font = button->font();
    font.setUnderline(true);
    button->setFont(font);
    button->setContentsMargins(0, 0, 0, 0);
    return button;
}

// A result page's row: the caption and its link, centred together.
QHBoxLayout *newLocationRow(QLabel *caption, QPushButton *link)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(caption);
    row->addWidget(link);
    row->addStretch();
    return row;
}

// The icon, title and presentation name that head both result pages; returns the name.
QLabel *addResultHead(QVBoxLayout *layout, const QString &iconName, QLabel *title)
{
    QWidget *page = layout->parentWidget();
    layout->setContentsMargins(dpiScaledMargins(0, 20, 0, 52));
    layout->setSpacing(0);
    auto *icon = new QLabel(page);
    KAccessibleMarks::mark(icon, KAccessibleMarks::Decorative);
    icon->setFixedSize(dpiScaledSize(167, 169));
    icon->setPixmap(getSvgPixmap(iconName, dpiScaledSize(167, 169)));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(17));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(8));
    QLabel *name = newLabel(getPresentationName(), KDialogStyles::name(), page);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    return name;
}

QWidget *newAdvantagesStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("pDescWidget"));
    strip->setFixedSize(dpiScaledSize(576, 37));
    strip->setStyleSheet(KDialogStyles::advantagesStrip());
    auto *layout = new QHBoxLayout(strip);
    layout->setSpacing(0);
    layout->setContentsMargins(dpiScaledMargins(76, 0, 0, 0));
    const QString texts[] = {
        KVantileDlg::tr("Transfer content to picture"),
        KVantileDlg::tr("Avoid typeset error"),
        KVantileDlg::tr("Avoid font lost"),
        KVantileDlg::tr("Avoid content being modified"),
    };
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addSpacing(dpiScaledInt(12));
        auto *number = new QLabel(strip);
        KAccessibleMarks::mark(number, KAccessibleMarks::Decorative);
        number->setFixedSize(dpiScaledSize(18, 18));
        number->setPixmap(getSvgPixmap(QStringLiteral("number%1").arg(i + 1), dpiScaledSize(18, 18)));
        layout->addWidget(number, 0, Qt::AlignVCenter);
        layout->addSpacing(dpiScaledInt(4));
        QLabel *text = newLabel(texts[i], KDialogStyles::advantageText(), strip);
        text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(text, 0, Qt::AlignVCenter);
    }
    layout->addStretch();
    fixSizeToText(strip, dpiScaledSize(576, 37));
    return strip;
}

// Slide `index` drawn by the host, fitted into `size` with its own shape, centred on
// white; null when the host drew nothing.
QPixmap slideThumbnail(int index, const QSize &size)
{
    const QImage slide = exportSlideImage(index);
    if (slide.isNull())
        return QPixmap();
    const QImage fitted = slide.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap thumbnail(size);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    return thumbnail;
}

// Where the next dialog of this host session starts: the folder last chosen, kept in
// memory only.
QString &lastChosenFolder()
{
    static QString folder;
    return folder;
}

// What the user reads when a folder cannot take the export, and what to do.
QString folderProblemText(KFolderProblem problem, const QString &folder)
{
    switch (problem) {
    case KFolderProblem::None:
        break;
    case KFolderProblem::NoFolder:
        return KVantileDlg::tr("No export folder is chosen. Choose a folder.");
    case KFolderProblem::Missing:
        return KVantileDlg::tr("The folder %1 does not exist. Choose another folder.").arg(folder);
    case KFolderProblem::NotAFolder:
        return KVantileDlg::tr("%1 is not a folder. Choose another folder.").arg(folder);
    case KFolderProblem::NotWritable:
        return KVantileDlg::tr("The folder %1 cannot be written. Choose another folder.").arg(folder);
    case KFolderProblem::NoRoom:
        return KVantileDlg::tr("There is not enough free space in %1. Free some space or choose another folder.")
            .arg(folder);
    }
    return QString();
}

// What the user reads when the builder saved nothing.
QString buildFailureText(const KBuildFailure &failure, const QString &folder)
{
    switch (failure.cause) {
    case KBuildFailure::SlideNotDrawn:
        return KVantileDlg::tr("Slide %1 could not be drawn. Check the slide and try again.").arg(failure.nSlide);
    case KBuildFailure::PictureNotWritten:
        return KVantileDlg::tr("The picture of slide %1 could not be written in %2. Free some space or choose "
                               "another folder.")
            .arg(failure.nSlide)
            .arg(folder);
    case KBuildFailure::None:
    case KBuildFailure::HostRefused:
        break;
    }
    if (!failure.strHostReason.isEmpty())
        return KVantileDlg::tr("%1 Try again, or choose another folder.").arg(failure.strHostReason);
    return KVantileDlg::tr("The presentation could not be exported. Try again.");
}

// Draws slide 1, 2, ... into the thumbnails once the dialog is up. The host may still be
// converting the deck: the dialog opens at once with the thumbnails' white boxes, and
// each fills in when the host has its slide. The host handles events while it waits, so
// the dialog can be closed meanwhile; then nothing is drawn.
void drawThumbnailsLater(const QVector<QLabel *> &labels, const QSize &size)
{
    const QVector<QPointer<QLabel>> pending(labels.cbegin(), labels.cend());
    QTimer::singleShot(0, labels.first(), [pending, size] {
        for (int i = 0; i < pending.size(); ++i) {
            const QPixmap picture = slideThumbnail(i + 1, size);
            if (!pending[i])
                return;
            pending[i]->setPixmap(picture);
        }
    });
}

} // namespace

void forgetChosenExportFolder()
{
    lastChosenFolder().clear();
}

KVantileDlg::KVantileDlg(QWidget *parent)
    : QDialog(parent)
    , m_pTranslator(std::make_unique<KLocalizedResources>())
{
    // Before the first window that screen readers are told something of.
    new KAccessibleMarks(this);
    m_pLoadingTips = new KExportLoadingTips(this);
    connect(m_pLoadingTips, &KExportLoadingTips::closeTips, this, &KVantileDlg::onCancelExport);
    setFocusPolicy(Qt::NoFocus);
    m_strCloudDir = tr("cloud/app/vantile");
    connect(CloudHelper::instance(), &CloudHelper::loginFinished, this, &KVantileDlg::onLoginFinished);

    QHash<QString, QString> params{{UsageKey::Type, UsageValue::ShowHomepage}};
    postUsageEvent(UsageEvent::Show, params, true);
    m_dOpenMs = nowMs();
    initUI();
}

// The translator goes first, before the base class destroys the pages.
KVantileDlg::~KVantileDlg() = default;

void KVantileDlg::initUI()
{
    new KLiteShadowBorder(this, this, false, 10);
    m_pPlacementKeeper = new KPlacementKeeper(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // A dialog rather than a plain window, so the window manager keeps it above the host's
    // window (transient for it) instead of letting a click on the host bury it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(dpiScaledSize(640, 480));

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setStyleSheet(
        QStringLiteral("QStackedWidget{border-top: %1px solid #EEEEEE}").arg(dpiStyleNumber(1)));
    QWidget *homePage = newPage(m_pStackedWidget);
    m_pStackedWidget->insertWidget(0, homePage);
    initSuccessPage();
    initFailPage();
    m_pStackedWidget->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each page sets the dialog's size; the home page's fixed preview must not keep the
    // smaller failure page from shrinking it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background-color: #F9F8F8"));

    auto *titleBar = new KVantileTitleWidget(this);
    titleBar->setFixedHeight(dpiScaledInt(52));
    connect(titleBar, &KVantileTitleWidget::titleMousePress, this, &KVantileDlg::onMousePress);
    connect(titleBar, &KVantileTitleWidget::titleMouseMove, this, &KVantileDlg::onMouseMove);
    connect(titleBar, &KVantileTitleWidget::titleMouseRelease, this, &KVantileDlg::onMouseRelease);
    connect(titleBar, &KVantileTitleWidget::closeWindow, this, &KVantileDlg::onCloseClicked);
    // What a screen reader announces is what the title bar shows.
    setWindowTitle(titleBar->title());

    initHomePage(homePage, static_cast<QVBoxLayout *>(homePage->layout()));

    layout->addWidget(titleBar);
    layout->addWidget(m_pStackedWidget);

    new KFocusRing(this);
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &KVantileDlg::focusPageDefault);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KVantileDlg::keepTheKeys);
    focusPageDefault(m_pStackedWidget->currentIndex());
    resize(sizeForPage(0, dpiScaledSize(640, 480)));
}

QSize KVantileDlg::sizeForPage(int index, const QSize &leastSize) const
{
    // Each page has its own size, so the stack's minimum (that of its largest page)
    // is not asked: only what the title bar and this page need.
    const auto *titleBar = findChild<KVantileTitleWidget *>();
    const QWidget *page = m_pStackedWidget->widget(index);
    QSize needed = page->minimumSizeHint();
    if (titleBar)
        needed.setWidth(qMax(needed.width(), titleBar->minimumSizeHint().width()));
    // A line that wraps needs the height of its lines at the width the page gets.
    const int width = grownToContents(leastSize, needed).width();
    if (page->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), page->heightForWidth(width)));
    // The stack's frame is its top border.
    needed.rheight() += m_pStackedWidget->frameWidth() + (titleBar ? titleBar->height() : 0);
    return grownToContents(leastSize, needed);
}

void KVantileDlg::focusPageDefault(int page)
{
    QWidget *shown = m_pStackedWidget->widget(page);
    for (auto *button : shown->findChildren<QPushButton *>()) {
        if (!button->property(PageDefaultProperty).toBool())
            continue;
        button->setDefault(true);
        button->setFocus();
        return;
    }
}

void KVantileDlg::keepTheKeys(QWindow *focused)
{
    // Some window managers hand the keys of the overlay, when it goes, to the host's
    // window, which the dialog blocks.
    if (focused && isVisible() && parentWidget() && focused == parentWidget()->window()->windowHandle())
        activateWindow();
}

void KVantileDlg::resizeAroundCentre(const QSize &size)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(geometry().center());
    setGeometry(frame);
}

void KVantileDlg::initHomePage(QWidget *page, QVBoxLayout *layout)
{
    layout->setContentsMargins(dpiScaledMargins(32, 12, 32, 0));
    layout->setSpacing(0);
    layout->addSpacing(dpiScaledInt(12));
    layout->addWidget(initHomePreview(page), 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(20));

    auto *labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(dpiScaledMargins(0, 8, 0, 0));
    QLabel *directoryLabel = newLabel(tr("Export directory"), KDialogStyles::directoryLabel(), page);
    labelColumn->addWidget(directoryLabel);
    labelColumn->addStretch();

    m_pDirEdit = new QLineEdit(page);
    m_pDirEdit->setObjectName(QStringLiteral("dirEdit"));
    m_pDirEdit->setReadOnly(true);
    m_pDirEdit->setFixedSize(dpiScaledSize(235, 32));
    m_pDirEdit->setContentsMargins(0, 0, 0, 0);
    m_pDirEdit->setStyleSheet(KDialogStyles::directoryField());
    setExportDirectory(lastChosenFolder().isEmpty() ? getPresentationDir() : lastChosenFolder());
    // The label names the field for screen readers.
    directoryLabel->setBuddy(m_pDirEdit);
    auto *picker = new QPushButton(m_pDirEdit);
    picker->setObjectName(QStringLiteral("selectDirButton"));
    picker->setAccessibleName(tr("Choose the export directory"));
    picker->setFixedSize(dpiScaledSize(33, 32));
    picker->setStyleSheet(KDialogStyles::directoryPicker());
    auto *fieldLayout = new QHBoxLayout(m_pDirEdit);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(picker, 0, Qt::AlignRight);
    connect(picker, &QPushButton::clicked, this, &KVantileDlg::onSelectDirClicked);

    QPushButton *startButton = newPrimaryButton(tr("Start exporting"), QStringLiteral("startButton"), page);
    connect(startButton, &QPushButton::clicked, this, &KVantileDlg::onExportClicked);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->setSpacing(0);
    directoryRow->addLayout(labelColumn);
    directoryRow->addSpacing(dpiScaledInt(16));
    directoryRow->addWidget(m_pDirEdit, 0, Qt::AlignTop);
    directoryRow->addStretch();
    directoryRow->addWidget(startButton);
    layout->addLayout(directoryRow);

    m_pCloudRadio = new QRadioButton(tr("Backup to cloud disk"), page);
    m_pCloudRadio->setObjectName(QStringLiteral("cloudRadio"));
    // A second click takes the choice back, so a slip of the mouse never sends the
    // user's deck to the cloud.
    m_pCloudRadio->setAutoExclusive(false);
    m_pCloudRadio->setStyleSheet(KDialogStyles::cloudOption());
    auto *cloudRow = new QHBoxLayout;
    cloudRow->setContentsMargins(dpiScaledMargins(64, 0, 0, 0));
    cloudRow->addWidget(m_pCloudRadio);
    cloudRow->addStretch();
    layout->addLayout(cloudRow);

    m_pHomeNoticeLabel = newLabel(QString(), KDialogStyles::notice(), page);
    m_pHomeNoticeLabel->setObjectName(QStringLiteral("homeNoticeLabel"));
    m_pHomeNoticeLabel->setWordWrap(true);
    m_pHomeNoticeLabel->hide();
    auto *noticeRow = new QHBoxLayout;
    noticeRow->setContentsMargins(dpiScaledMargins(64, 0, 0, 0));
    noticeRow->addWidget(m_pHomeNoticeLabel);
    noticeRow->addStretch();
    layout->addLayout(noticeRow);
    layout->addStretch();
    checkChosenFolder();
}

void KVantileDlg::setHomeNotice(const QString &text)
{
    m_pHomeNoticeLabel->setText(text);
    m_pHomeNoticeLabel->setVisible(!text.isEmpty());
    // As wide as the directory row, from the cloud option's left edge.
    if (!text.isEmpty())
        fixSizeToWrappedText(m_pHomeNoticeLabel, dpiScaledInt(576 - 64));
}

void KVantileDlg::checkChosenFolder()
{
    // An empty field asks for a folder by itself.
    const QString folder = m_pDirEdit->text();
    const KFolderProblem problem = checkExportFolder(folder, getSlideCount());
    setHomeNotice(problem == KFolderProblem::NoFolder ? QString() : folderProblemText(problem, folder));
}

QWidget *KVantileDlg::initHomePreview(QWidget *parent)
{
    if (!parent)
        return nullptr;
    auto *preview = new QWidget(parent);
    preview->setObjectName(QStringLiteral("pPrevierWidget"));
    preview->setFixedSize(dpiScaledSize(576, 300));
    preview->setAutoFillBackground(true);
    preview->setContentsMargins(dpiScaledMargins(0, 0, 0, 1));
    preview->setStyleSheet(KDialogStyles::previewBox());
    auto *layout = new QVBoxLayout(preview);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(newAdvantagesStrip(preview));

    // Drawn once: the preview shows the deck as it was when the dialog opened.
    auto *first = new QLabel(preview);
    first->setObjectName(QStringLiteral("slideThumbnail1"));
    first->setAlignment(Qt::AlignCenter);
    first->setStyleSheet(KDialogStyles::slideThumbnail());
    if (getSlideCount() >= 2) {
        layout->addSpacing(dpiScaledInt(15));
        first->setFixedSize(dpiScaledSize(274, 150));
        layout->addStretch();
        layout->addWidget(first, 0, Qt::AlignHCenter);
        layout->addSpacing(dpiScaledInt(6));
        // Drawn at the first one's scale and cut off by the preview's lower edge.
        auto *second = new QLabel(preview);
        second->setObjectName(QStringLiteral("slideThumbnail2"));
        second->setAlignment(Qt::AlignTop);
        second->setStyleSheet(KDialogStyles::slideThumbnailTop());
        second->setFixedSize(dpiScaledSize(274, 81));
        layout->addWidget(second, 0, Qt::AlignHCenter);
        drawThumbnailsLater({first, second}, first->size());
    } else {
        first->setFixedSize(dpiScaledSize(322, 176));
        layout->addWidget(first, 0, Qt::AlignCenter);
        drawThumbnailsLater({first}, first->size());
    }
    // As wide as the advantages need.
    fixSizeToText(preview, dpiScaledSize(576, 300));
    return preview;
}

void KVantileDlg::setExportDirectory(const QString &directory)
{
    m_pDirEdit->setText(directory);
    // Marked from the end back to the start, so a long path shows its beginning.
    m_pDirEdit->home(true);
    m_pDirEdit->setToolTip(m_pDirEdit->text());
}

void KVantileDlg::initSuccessPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("successPage"));
    auto *layout = new QVBoxLayout(page);
    m_pFileNameLabel = addResultHead(layout, QStringLiteral("vantile_success"),
                                     newLabel(tr("Export successfully"), KDialogStyles::heading(16), page));
    m_pFileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_pLossLabel = newLabel(QString(), KDialogStyles::reason(), page);
    m_pLossLabel->setObjectName(QStringLiteral("lossLabel"));
    m_pLossLabel->hide();
    layout->addWidget(m_pLossLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(18));
    m_pLocalPathBtn = newLinkButton(m_strOutputPath, QStringLiteral("localPathButton"), page);
    connect(m_pLocalPathBtn, &QPushButton::clicked, this, &KVantileDlg::onLocalDirClicked);
    layout->addLayout(newLocationRow(newLabel(tr("Local location:"), KDialogStyles::heading(12), page),
                                     m_pLocalPathBtn));
    layout->addSpacing(dpiScaledInt(8));
    m_pCloudTitleLabel = newLabel(tr("Cloud location:"), KDialogStyles::heading(12), page);
    m_pCloudTitleLabel->setObjectName(QStringLiteral("cloudTitleLabel"));
    m_pCloudPathBtn = newLinkButton(cloudLocationText(), QStringLiteral("cloudPathButton"), page);
    connect(m_pCloudPathBtn, &QPushButton::clicked, this, &KVantileDlg::onCloudDirClicked);
    layout->addLayout(newLocationRow(m_pCloudTitleLabel, m_pCloudPathBtn));
    layout->addStretch();
    QPushButton *viewButton = newPrimaryButton(tr("View document"), QStringLiteral("viewDocumentButton"), page);
    connect(viewButton, &QPushButton::clicked, this, &KVantileDlg::onOpenBtnClicked);
    layout->addWidget(viewButton, 0, Qt::AlignHCenter);
    if (m_pStackedWidget)
        m_pStackedWidget->insertWidget(1, page);
}

void KVantileDlg::initFailPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("failPage"));
    // Announced when it shows.
    KAccessibleMarks::mark(page, KAccessibleMarks::Alert);
    page->setAccessibleName(tr("Export failed"));
    auto *layout = new QVBoxLayout(page);
    addResultHead(layout, QStringLiteral("vantile_fail"),
                  newLabel(tr("Export failed"), KDialogStyles::failureHeading(), page))
        ->setObjectName(QStringLiteral("failedPresentationLabel"));
    m_pFailReasonLabel = newLabel(QString(), KDialogStyles::reason(), page);
    m_pFailReasonLabel->setObjectName(QStringLiteral("failReasonLabel"));
    m_pFailReasonLabel->setWordWrap(true);
    m_pFailReasonLabel->setAlignment(Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(8));
    layout->addWidget(m_pFailReasonLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    QPushButton *backButton = newPrimaryButton(tr("Back"), QStringLiteral("backButton"), page);
    connect(backButton, &QPushButton::clicked, this, &KVantileDlg::onFailBackClicked);
    layout->addWidget(backButton, 0, Qt::AlignHCenter);
    if (m_pStackedWidget)
        m_pStackedWidget->insertWidget(2, page);
}

QString KVantileDlg::cloudLocationText() const
{
    // The file name follows the folder's closing backslash directly.
    return tr("Orra Disk\\App\\Export graph ppt\\") + m_strFileName;
}

void KVantileDlg::showSuccessPage()
{
    if (!m_pStackedWidget || !m_pFileNameLabel || !m_pLocalPathBtn || !m_pCloudPathBtn)
        return;
    m_pFileNameLabel->setText(m_strFileName);
    m_pLocalPathBtn->setText(m_strOutputPath);
    m_pCloudPathBtn->setText(cloudLocationText());
    if (m_pCloudTitleLabel) {
        m_pCloudTitleLabel->setText(tr("Cloud location:"));
        m_pCloudTitleLabel->setToolTip(QString());
    }
    const bool backedUp = !m_pCloudRadio || m_pCloudRadio->isChecked();
    if (m_pCloudTitleLabel)
        m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    showLosses(getPictureLosses());
    m_pStackedWidget->setCurrentIndex(1);
    Params params{{UsageKey::Outcome, UsageValue::Success},
                  {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

void KVantileDlg::showLosses(const QStringList &losses)
{
    if (!m_pLossLabel)
        return;
    m_pLossLabel->setVisible(!losses.isEmpty());
    if (losses.isEmpty())
        return;
    // The host names each kind before its slides ("transitions are not kept: slide 4"):
    // the kinds make the line, the whole report its tip.
    QStringList kinds;
    for (const QString &loss : losses)
        kinds.append(loss.section(QStringLiteral(": "), 0, 0));
    const QString line = tr("Some things a picture deck cannot keep: %1").arg(kinds.join(QStringLiteral("; ")));
    m_pLossLabel->ensurePolished();
    m_pLossLabel->setText(m_pLossLabel->fontMetrics().elidedText(line, Qt::ElideRight, dpiScaledInt(516)));
    m_pLossLabel->setToolTip(losses.join(QLatin1Char('\n')));
}

// The success page stays: the export itself is saved. Only its cloud row, which would
// name a backup that does not exist, says instead that the copy failed.
void KVantileDlg::onUploadFailed(const QString &filePath, const QString &reason)
{
    if (filePath != m_strOutputPath || !m_pCloudTitleLabel || !m_pCloudPathBtn)
        return;
    const QString line = reason.isEmpty() ? tr("The copy to the cloud disk failed.")
                                          : tr("The copy to the cloud disk failed: %1").arg(reason);
    // One line within the page, whatever the service says; the whole of it as the tip.
    m_pCloudTitleLabel->ensurePolished();
    m_pCloudTitleLabel->setText(m_pCloudTitleLabel->fontMetrics().elidedText(line, Qt::ElideRight, dpiScaledInt(516)));
    m_pCloudTitleLabel->setToolTip(line);
    m_pCloudPathBtn->hide();
}

void KVantileDlg::onMouseMove(QMouseEvent *e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton)
        return;
    move(e->globalPos() - m_dragOffset);
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMousePress(QMouseEvent *e)
{
    m_bDragging = true;
    m_dragOffset = e->globalPos() - pos();
    // The window manager knows where the window really is (some tell Qt a stale place for
    // a frameless one), and Wayland moves windows only itself.
    if (e->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        m_bDragging = false;
}

void KVantileDlg::onMouseRelease(QMouseEvent *)
{
    m_bDragging = false;
}

void KVantileDlg::onExportClicked()
{
    const bool backUp = m_pCloudRadio && m_pCloudRadio->isChecked();
    Params start{{UsageKey::Option, backUp ? UsageValue::UploadToCloud : UsageValue::WithoutUpload},
                 {UsageKey::SlideCount, QString::number(getSlideCount())}};
    postUsageEvent(UsageEvent::StartExport, start, true);
    CloudHelper *cloud = CloudHelper::instance();
    if (!cloud->isLogin()) {
        // The export goes on once the host tells that the user signed in.
        m_bExportAfterSignIn = true;
        setHomeNotice(QString());
        cloud->login();
        return;
    }
    startExport();
}

void KVantileDlg::onLoginFinished(bool signedIn)
{
    if (!m_bExportAfterSignIn)
        return;
    m_bExportAfterSignIn = false;
    if (signedIn && CloudHelper::instance()->isLogin())
        startExport();
    else
        setHomeNotice(tr("Sign in to export."));
}

void KVantileDlg::startExport()
{
    const KExportCallGuard exporting(this);
    m_dExportStartMs = nowMs();
    if (m_pLoadingTips)
        m_pLoadingTips->show();
    const bool exported = doExport();
    if (m_pLoadingTips)
        m_pLoadingTips->hide();
    if (exported || m_bCancel) {
        m_bCancel = false;
        return;
    }
    if (!m_pStackedWidget)
        return;
    if (m_pFailReasonLabel) {
        m_pFailReasonLabel->setText(m_strFailReason);
        fixSizeToWrappedText(m_pFailReasonLabel, dpiScaledInt(516));
    }
    resizeAroundCentre(sizeForPage(2, dpiScaledSize(580, 436)));
    m_pStackedWidget->setCurrentIndex(2);
    QAccessibleEvent alert(m_pStackedWidget->widget(2), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    Params failed{{UsageKey::Outcome, UsageValue::Fail}, {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, failed, false);
}

bool KVantileDlg::doExport()
{
    if (!m_pDirEdit)
        return false;
    const QString directory = m_pDirEdit->text();
    const QDateTime now = QDateTime::currentDateTime();
    m_strFileName = imagePresentationFileName(getPresentationName(), now);
    m_strOutputPath = imagePresentationPath(directory, m_strFileName);
    // Before any slide is drawn; an empty folder would name the root of the drive, and
    // the slide pictures would land wherever the host happens to run.
    const KFolderProblem problem = checkExportFolder(directory, getSlideCount());
    if (problem != KFolderProblem::None) {
        m_strFailReason = folderProblemText(problem, directory);
        return false;
    }
    KBuildFailure failure;
    const bool exported = buildImagePresentation(
        directory, &m_strOutputPath,
        [this] {
            if (m_pLoadingTips)
                m_pLoadingTips->show();
        },
        [this] { return m_bCancel; },
        [this](int slide, int count) {
            if (m_pLoadingTips)
                m_pLoadingTips->showSlideProgress(slide, count);
        },
        &failure);
    if (!exported) {
        m_strFailReason = buildFailureText(failure, directory);
        return false;
    }
    // The builder takes the next free name when the first one is taken.
    m_strFileName = QFileInfo(m_strOutputPath).fileName();
    if (m_pCloudRadio && m_pCloudRadio->isChecked()) {
        connect(CloudHelper::instance(), &CloudHelper::uploadFileFailed, this, &KVantileDlg::onUploadFailed,
                Qt::UniqueConnection);
        CloudHelper::instance()->uploadFilesToCloud(m_strOutputPath, m_strCloudDir);
    }
    showSuccessPage();
    return true;
}

void KVantileDlg::onSelectDirClicked()
{
    const QString chosen = chooseExistingDirectory(this, tr("Select directory"),
                                                   m_pDirEdit ? m_pDirEdit->text() : QString(),
                                                   QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty() || !m_pDirEdit)
        return;
    lastChosenFolder() = QDir::toNativeSeparators(chosen);
    setExportDirectory(lastChosenFolder());
    checkChosenFolder();
}

void KVantileDlg::onOpenBtnClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickWord}};
    postUsageEvent(UsageEvent::Success, params, false);
    // A host without the document-open interface leaves the success page shown.
    if (!openDocumentInHost(m_strOutputPath))
        return;
    close();
}

void KVantileDlg::onFailBackClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::Back}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    if (!m_pStackedWidget)
        return;
    resizeAroundCentre(sizeForPage(0, dpiScaledSize(640, 480)));
    m_pStackedWidget->setCurrentIndex(0);
}

void KVantileDlg::onLocalDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickLocal}};
    postUsageEvent(UsageEvent::Success, params, false);
    revealFile(m_strOutputPath);
    close();
}

void KVantileDlg::onCloudDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickCloud}};
    postUsageEvent(UsageEvent::Success, params, false);
    CloudHelper::instance()->openVirtualCloudDisk(m_strCloudDir);
    close();
}

void KVantileDlg::onCancelExport()
{
    m_bCancel = true;
    QHash<QString, QString> params{{UsageKey::Outcome, UsageValue::Cancel},
                                   {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

void KVantileDlg::onCloseClicked()
{
    QHash<QString, QString> params{{UsageKey::UserClick, UsageValue::Close},
                                   {UsageKey::Time, elapsedSecondsText(m_dOpenMs)}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    close();
}

void KVantileDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // QDialog has just centred the dialog over the host's window.
    if (!e->spontaneous())
        m_pPlacementKeeper->setPlacement(pos());
}

void KVantileDlg::done(int result)
{
    if (m_nExportCalls == 0) {
        QDialog::done(result);
        return;
    }
    // The export calls back into this dialog when it returns; the close waits for that,
    // and asks the export to stop at its next slide.
    if (!m_bCloseDeferred && !m_bCancel)
        onCancelExport();
    m_bCloseDeferred = true;
    m_nDeferredResult = result;
}

void KVantileDlg::beginExportCall()
{
    ++m_nExportCalls;
}

void KVantileDlg::endExportCall()
{
    if (--m_nExportCalls > 0 || !m_bCloseDeferred)
        return;
    m_bCloseDeferred = false;
    done(m_nDeferredResult);
}
