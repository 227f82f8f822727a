// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStringList;

// The page after a saved export: the file's name, what the picture deck could not keep,
// where the file lies and where its cloud copy lies, and the button that opens it. Its
// lines grow as answers arrive; it says so, and the dialog makes room for them.
class KSuccessPage : public QWidget
{
    Q_OBJECT
public:
    explicit KSuccessPage(QWidget *parent = nullptr);

    // A new export's result; the cloud row waits for the copy when `backedUp`.
    void showResult(const QString &fileName, const QString &outputPath, bool backedUp,
                    const QStringList &losses);
    // Where the backup lies, on the cloud row's link, broken after separators.
    void showCloudLocation(const QString &location);
    // The cloud row says that the copy failed, and why, instead of a location.
    void showBackupFailed(const QString &reason);
    // Where the cloud row's link says the backup lies; empty until it is known.
    QString cloudLocation() const;
    // The line under the rows; hidden when empty.
    void showNotice(const QString &text);

signals:
    void viewDocumentClicked();
    void localLocationClicked();
    void cloudLocationClicked();
    // A line changed what the page needs of the dialog's size.
    void contentsResized();

private:
    // The line under the file name that says what the picture deck could not keep.
    void showLosses(const QStringList &losses);
    // A row's link names the whole path, broken after separators, and holds it as its tip.
    void showPath(QPushButton *link, const QString &path);
    // The cloud row's caption, or what it says instead of the location, whole.
    void setCloudCaption(const QString &text);

    QLabel *m_pFileNameLabel = nullptr;
    QLabel *m_pLossLabel = nullptr;
    QPushButton *m_pLocalPathBtn = nullptr;
    QLabel *m_pCloudTitleLabel = nullptr;
    QPushButton *m_pCloudPathBtn = nullptr;
    QLabel *m_pSuccessNoticeLabel = nullptr;
};
