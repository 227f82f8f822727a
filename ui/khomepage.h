// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The next dialog starts in the deck's folder again, not in the one last chosen, and
// without the cloud backup.
void forgetChosenExportFolder();

// The export dialog's first page: the deck's first slides, the export folder, the cloud
// backup option and Start. It checks the folder as the user chooses or types it, and
// remembers the choice for the next dialog of the host session.
class KHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit KHomePage(QWidget *parent = nullptr);

    // The folder in the field, as the user left it.
    QString exportDirectory() const;
    bool isBackUpChosen() const;
    // Start cannot be pressed while an export runs.
    void setStartEnabled(bool enabled);
    // The line under the options; hidden when empty.
    void setNotice(const QString &text);

public slots:
    // The directory picker: the standard chooser over the dialog.
    void onSelectDirClicked();

signals:
    void exportClicked();

private slots:
    // A folder typed or pasted into the field is checked as a chosen one is.
    void onDirEdited();

private:
    // The box with the advantages and the first slides.
    QWidget *initHomePreview();
    // Flags a folder that cannot take the export before the user presses Start.
    void checkChosenFolder();
    // Puts a directory into the field, its beginning in view.
    void setExportDirectory(const QString &directory);

    QLineEdit *m_pDirEdit = nullptr;
    QCheckBox *m_pCloudRadio = nullptr;
    QPushButton *m_pStartButton = nullptr;
    QLabel *m_pHomeNoticeLabel = nullptr;
};
