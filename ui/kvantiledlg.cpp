// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kdirectorychooser.h"
#include "kexportcallguard.h"
#include "kexportloadingtips.h"
#include "kvantiletitlewidget.h"

#include <buildimagepresentation.h>
#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <hostaccessors.h>
#include <kdpiscaling.h>
#include <klocalizedresources.h>
#include <kresourcepaths.h>
#include <opendocument.h>
#include <outputfilename.h>
#include <postusageevent.h>
#include <revealfile.h>
#include <usageevents.h>

#include <kliteshadowborder.h>

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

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

// The start button and the result pages' buttons.
QPushButton *newPrimaryButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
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

} // namespace

KVantileDlg::KVantileDlg(QWidget *parent)
    : QDialog(parent)
    , m_pTranslator(std::make_unique<KLocalizedResources>())
{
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Export Vantile"));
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

    initHomePage(homePage, static_cast<QVBoxLayout *>(homePage->layout()));

    layout->addWidget(titleBar);
    layout->addWidget(m_pStackedWidget);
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
    labelColumn->addWidget(newLabel(tr("Export directory"), KDialogStyles::directoryLabel(), page));
    labelColumn->addStretch();

    m_pDirEdit = new QLineEdit(page);
    m_pDirEdit->setObjectName(QStringLiteral("dirEdit"));
    m_pDirEdit->setReadOnly(true);
    m_pDirEdit->setFixedSize(dpiScaledSize(235, 32));
    m_pDirEdit->setContentsMargins(0, 0, 0, 0);
    m_pDirEdit->setStyleSheet(KDialogStyles::directoryField());
    setExportDirectory(getPresentationDir());
    auto *picker = new QPushButton(m_pDirEdit);
    picker->setObjectName(QStringLiteral("selectDirButton"));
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
        first->setPixmap(slideThumbnail(1, first->size()));
        layout->addStretch();
        layout->addWidget(first, 0, Qt::AlignHCenter);
        layout->addSpacing(dpiScaledInt(6));
        // Drawn at the first one's scale and cut off by the preview's lower edge.
        auto *second = new QLabel(preview);
        second->setObjectName(QStringLiteral("slideThumbnail2"));
        second->setAlignment(Qt::AlignTop);
        second->setStyleSheet(KDialogStyles::slideThumbnailTop());
        second->setFixedSize(dpiScaledSize(274, 81));
        second->setPixmap(slideThumbnail(2, first->size()));
        layout->addWidget(second, 0, Qt::AlignHCenter);
    } else {
        first->setFixedSize(dpiScaledSize(322, 176));
        first->setPixmap(slideThumbnail(1, first->size()));
        layout->addWidget(first, 0, Qt::AlignCenter);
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
    if (m_pCloudTitleLabel)
        m_pCloudTitleLabel->setText(tr("Cloud location:"));
    const bool backedUp = !m_pCloudRadio || m_pCloudRadio->isChecked();
    if (m_pCloudTitleLabel)
        m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    m_pStackedWidget->setCurrentIndex(1);
    Params params{{UsageKey::Outcome, UsageValue::Success},
                  {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

// The success page stays: the export itself is saved. Only its cloud row, which would
// name a backup that does not exist, says instead that the copy failed.
void KVantileDlg::onUploadFailed(const QString &filePath, const QString &reason)
{
    if (filePath != m_strOutputPath || !m_pCloudTitleLabel || !m_pCloudPathBtn)
        return;
    m_pCloudTitleLabel->setText(reason.isEmpty() ? tr("The copy to the cloud disk failed.")
                                                 : tr("The copy to the cloud disk failed: %1").arg(reason));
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
    resize(dpiScaledSize(580, 436));
    m_pStackedWidget->setCurrentIndex(2);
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
    resize(dpiScaledSize(640, 480));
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
