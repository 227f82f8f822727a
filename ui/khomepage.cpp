// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khomepage.h"

#include "kdialogparts.h"
#include "kdialogstyles.h"
#include "kdirectorychooser.h"
#include "kenterkeyguard.h"
#include "kexportfolder.h"
#include "kvantiledlg.h"

#include <fittotext.h>
#include <hostaccessors.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kresourcepaths.h>

#include <QDir>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace KDialogParts;

namespace {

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
    // A translation that does not fit beside the strip's left margin is centred in it
    // instead, rather than running into its right edge.
    const QSize leastSize = dpiScaledSize(576, 37);
    strip->ensurePolished();
    const int contents = strip->sizeHint().width() - layout->contentsMargins().left();
    if (contents + layout->contentsMargins().left() > leastSize.width()) {
        const int margin = qMax(dpiScaledInt(24), (leastSize.width() - contents) / 2);
        layout->setContentsMargins(margin, 0, margin, 0);
    }
    fixSizeToText(strip, leastSize);
    return strip;
}

// Slide `index` drawn by the host, fitted into `size` with its own shape, centred on
// white; null when the host drew nothing, with its reason in `whyNotDrawn`.
QPixmap slideThumbnail(int index, const QSize &size, QString *whyNotDrawn)
{
    const QImage slide = exportSlideImage(index, whyNotDrawn);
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

// Whether the user last asked for the cloud backup, kept as the folder is.
bool &backUpLastChosen()
{
    static bool chosen = false;
    return chosen;
}

// Draws slide 1, 2, ... into the thumbnails once the dialog is up. The host may still be
// converting the deck: the dialog opens at once with the thumbnails' white boxes, and
// each fills in when the host has its slide. The host handles events while it waits, so
// the dialog can be closed meanwhile; then nothing is drawn. A slide the host does not
// draw stops the drawing, and `notDrawn` gets the host's reason.
void drawThumbnailsLater(const QVector<QLabel *> &labels, const QSize &size,
                         const std::function<void(const QString &)> &notDrawn)
{
    const QVector<QPointer<QLabel>> pending(labels.cbegin(), labels.cend());
    QTimer::singleShot(0, labels.first(), [pending, size, notDrawn] {
        for (int i = 0; i < pending.size(); ++i) {
            QString reason;
            const QPixmap picture = slideThumbnail(i + 1, size, &reason);
            if (!pending[i])
                return;
            if (picture.isNull()) {
                notDrawn(reason);
                return;
            }
            pending[i]->setPixmap(picture);
        }
    });
}

} // namespace

void forgetChosenExportFolder()
{
    lastChosenFolder().clear();
    backUpLastChosen() = false;
}

// Its texts keep the dialog's translation context, where the translations have them.
KHomePage::KHomePage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(32, 12, 32, 0));
    layout->setSpacing(0);
    layout->addSpacing(dpiScaledInt(12));
    layout->addWidget(initHomePreview(), 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(20));

    auto *labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(dpiScaledMargins(0, 8, 0, 0));
    QLabel *directoryLabel = newLabel(KVantileDlg::tr("Export directory"), KDialogStyles::directoryLabel(), this);
    labelColumn->addWidget(directoryLabel);
    labelColumn->addStretch();

    m_pDirEdit = new QLineEdit(this);
    m_pDirEdit->setObjectName(QStringLiteral("dirEdit"));
    m_pDirEdit->setFixedSize(dpiScaledSize(235, 32));
    // A folder may be typed or pasted as well as chosen; it is checked when the user
    // leaves the field or presses Enter, and Enter starts the export only into a folder
    // that can take it.
    connect(m_pDirEdit, &QLineEdit::textChanged, m_pDirEdit, &QLineEdit::setToolTip);
    connect(m_pDirEdit, &QLineEdit::editingFinished, this, &KHomePage::onDirEdited);
    new KEnterKeyGuard(m_pDirEdit, [this] {
        onDirEdited();
        return checkExportFolder(m_pDirEdit->text(), getSlideCount()) == KFolderProblem::None;
    });
    m_pDirEdit->setContentsMargins(0, 0, 0, 0);
    m_pDirEdit->setStyleSheet(KDialogStyles::directoryField());
    setExportDirectory(lastChosenFolder().isEmpty() ? getPresentationDir() : lastChosenFolder());
    // The label names the field for screen readers.
    directoryLabel->setBuddy(m_pDirEdit);
    auto *picker = new QPushButton(m_pDirEdit);
    picker->setObjectName(QStringLiteral("selectDirButton"));
    picker->setAccessibleName(KVantileDlg::tr("Choose the export directory"));
    picker->setFixedSize(dpiScaledSize(33, 32));
    picker->setStyleSheet(KDialogStyles::directoryPicker());
    auto *fieldLayout = new QHBoxLayout(m_pDirEdit);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(picker, 0, Qt::AlignRight);
    // Typed text stops short of the picker.
    m_pDirEdit->setTextMargins(0, 0, picker->width(), 0);
    connect(picker, &QPushButton::clicked, this, &KHomePage::onSelectDirClicked);

    m_pStartButton = newPrimaryButton(KVantileDlg::tr("Start exporting"), QStringLiteral("startButton"), this);
    connect(m_pStartButton, &QPushButton::clicked, this, &KHomePage::exportClicked);
    // An export of no slides would be a deck of nothing; the notice says why.
    m_pStartButton->setEnabled(getSlideCount() > 0);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->setSpacing(0);
    directoryRow->addLayout(labelColumn);
    directoryRow->addSpacing(dpiScaledInt(16));
    directoryRow->addWidget(m_pDirEdit, 0, Qt::AlignTop);
    directoryRow->addStretch();
    directoryRow->addWidget(m_pStartButton);
    layout->addLayout(directoryRow);

    m_pCloudRadio = new QCheckBox(KVantileDlg::tr("Backup to cloud disk"), this);
    m_pCloudRadio->setObjectName(QStringLiteral("cloudRadio"));
    m_pCloudRadio->setStyleSheet(KDialogStyles::cloudOption());
    m_pCloudRadio->setChecked(backUpLastChosen());
    connect(m_pCloudRadio, &QCheckBox::toggled, this, [](bool checked) { backUpLastChosen() = checked; });
    auto *cloudRow = new QHBoxLayout;
    cloudRow->setContentsMargins(dpiScaledMargins(64, 0, 0, 0));
    cloudRow->addWidget(m_pCloudRadio);
    cloudRow->addStretch();
    layout->addLayout(cloudRow);

    m_pHomeNoticeLabel = newLabel(QString(), KDialogStyles::notice(), this);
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

QWidget *KHomePage::initHomePreview()
{
    auto *preview = new QWidget(this);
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
    const auto showNotDrawn = [this](const QString &reason) { setNotice(slidesNotDrawnText(reason)); };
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
        drawThumbnailsLater({first, second}, first->size(), showNotDrawn);
    } else {
        first->setFixedSize(dpiScaledSize(322, 176));
        layout->addWidget(first, 0, Qt::AlignCenter);
        // A deck without slides leaves the white box, which is no failure.
        if (getSlideCount() == 1)
            drawThumbnailsLater({first}, first->size(), showNotDrawn);
    }
    // As wide as the advantages need.
    fixSizeToText(preview, dpiScaledSize(576, 300));
    return preview;
}

void KHomePage::setNotice(const QString &text)
{
    m_pHomeNoticeLabel->setText(text);
    m_pHomeNoticeLabel->setVisible(!text.isEmpty());
    // As wide as the directory row, from the cloud option's left edge.
    if (!text.isEmpty())
        fixSizeToWrappedText(m_pHomeNoticeLabel, dpiScaledInt(576 - 64));
}

void KHomePage::checkChosenFolder()
{
    // An empty field asks for a folder by itself.
    if (getSlideCount() <= 0) {
        setNotice(KVantileDlg::tr("The presentation has no slides, so there is nothing to export."));
        return;
    }
    const QString folder = m_pDirEdit->text();
    const KFolderProblem problem = checkExportFolder(folder, getSlideCount());
    setNotice(problem == KFolderProblem::NoFolder ? QString() : folderProblemText(problem, folder));
}

void KHomePage::setExportDirectory(const QString &directory)
{
    m_pDirEdit->setText(directory);
    // Marked from the end back to the start, so a long path shows its beginning.
    m_pDirEdit->home(true);
    m_pDirEdit->setToolTip(m_pDirEdit->text());
}

void KHomePage::onDirEdited()
{
    // Leaving the field without typing asks nothing of the folder again.
    if (!m_pDirEdit->isModified())
        return;
    m_pDirEdit->setModified(false);
    const QString typed = m_pDirEdit->text().trimmed();
    const QString folder = typed.isEmpty() ? typed : QDir::toNativeSeparators(QDir::cleanPath(typed));
    if (folder != m_pDirEdit->text())
        setExportDirectory(folder);
    if (!folder.isEmpty() && checkExportFolder(folder, getSlideCount()) == KFolderProblem::None)
        lastChosenFolder() = folder;
    checkChosenFolder();
}

void KHomePage::onSelectDirClicked()
{
    const QString chosen =
        chooseExistingDirectory(window(), KVantileDlg::tr("Select directory"), m_pDirEdit->text(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    lastChosenFolder() = QDir::toNativeSeparators(chosen);
    setExportDirectory(lastChosenFolder());
    checkChosenFolder();
}

QString KHomePage::exportDirectory() const
{
    return m_pDirEdit->text();
}

bool KHomePage::isBackUpChosen() const
{
    return m_pCloudRadio->isChecked();
}

void KHomePage::setStartEnabled(bool enabled)
{
    m_pStartButton->setEnabled(enabled);
}
