// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kdirectorychooser.h"
#include "kexportcallguard.h"
#include "kexportloadingtips.h"
#include "kplacementkeeper.h"
#include "kvantiletitlewidget.h"

#include <buildimagepresentation.h>
#include <cloudhelper.h>
#include <elapsedsecondstext.h>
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

#include <QApplication>
#include <QAccessible>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPointer>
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
    return strip;
}

// Slide `index` drawn by the host, stretched to `size`; null when the host drew nothing.
QPixmap slideThumbnail(int index, const QSize &size)
{
    const QImage slide = exportSlideImage(index);
    if (slide.isNull())
        return QPixmap();
    return QPixmap::fromImage(slide).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    setExportDirectory(getPresentationDir());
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
    // Qt lets a click clear a radio button that has no sibling to hand over to; in an
    // exclusive group of its own it stays selected once chosen.
    (new QButtonGroup(m_pCloudRadio))->addButton(m_pCloudRadio);
    m_pCloudRadio->setStyleSheet(KDialogStyles::cloudOption());
    auto *cloudRow = new QHBoxLayout;
    cloudRow->setContentsMargins(dpiScaledMargins(64, 0, 0, 0));
    cloudRow->addWidget(m_pCloudRadio);
    cloudRow->addStretch();
    layout->addLayout(cloudRow);
    layout->addStretch();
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
    const bool backedUp = !m_pCloudRadio || m_pCloudRadio->isChecked();
    if (m_pCloudTitleLabel)
        m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    m_pStackedWidget->setCurrentIndex(1);
    Params params{{UsageKey::Outcome, UsageValue::Success},
                  {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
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
        cloud->login();
        return;
    }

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
    resizeAroundCentre(dpiScaledSize(580, 436));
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
    // Without a folder the path would name the root of the drive, and the slide
    // pictures would land wherever the host happens to run.
    if (directory.isEmpty())
        return false;
    const bool exported = buildImagePresentation(
        directory, &m_strOutputPath,
        [this] {
            if (m_pLoadingTips)
                m_pLoadingTips->show();
        },
        [this] { return m_bCancel; });
    if (!exported)
        return false;
    // The builder takes the next free name when the first one is taken.
    m_strFileName = QFileInfo(m_strOutputPath).fileName();
    if (m_pCloudRadio && m_pCloudRadio->isChecked())
        CloudHelper::instance()->uploadFilesToCloud(m_strOutputPath, m_strCloudDir);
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
    setExportDirectory(QDir::toNativeSeparators(chosen));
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
    resizeAroundCentre(dpiScaledSize(640, 480));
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
