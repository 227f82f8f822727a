// SPDX-FileCopyrightText: 2027 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <khostwindowgeometry.h>
#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace KDialogDriver;

// The reference host's window keeps its menus clear of the dialog's tallest page, the
// success page with the losses line and the cloud row, in each language and at each scale.
class TestHostRoomForDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tallestPageClearsTheMenus_data();
    void tallestPageClearsTheMenus();

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_cloudDisk;
};

void TestHostRoomForDialog::initTestCase()
{
    QVERIFY(m_folder.isValid() && m_cloudDisk.isValid());
    // Texts take their height as on a desktop, a little more than offscreen.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
}

void TestHostRoomForDialog::cleanup()
{
    closeAll();
}

void TestHostRoomForDialog::tallestPageClearsTheMenus_data()
{
    addLanguageAndScaleRows();
}

void TestHostRoomForDialog::tallestPageClearsTheMenus()
{
    QFETCH(QString, language);
    QFETCH(double, scale);
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    const KScaleFactorGuard scaleFactor(scale);
    KFakeDeck deck;
    deck.strName = QStringLiteral("Quarterly review.pptx");
    deck.losses = QStringList{QStringLiteral("animations are not kept: slides 2, 5")};
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QVERIFY(exportInto(dialog, QDir::toNativeSeparators(m_folder.path()), true));
    QCOMPARE(currentPage(dialog), 1);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lossLabel"))->isVisible());
    // The page grows to its full height once the cloud row names the copy.
    auto *cloudLink = static_cast<QPushButton *>(button(dialog, "cloudPathButton"));
    QTRY_VERIFY(!cloudLink->toolTip().isEmpty());

    // A screen with room for any window, the host's menu bar and toolbar as tall as
    // with the system's font.
    const QRect available(0, 0, 7680, 4320);
    const int menusHeight = 64;
    const QRect window = hostWindowGeometry(available, scale, menusHeight);
    QRect shown(QPoint(), dialog->size());
    shown.moveCenter(window.center());
    QVERIFY2(window.contains(shown) && shown.top() >= window.top() + menusHeight,
             qPrintable(QStringLiteral("dialog %1 × %2 over a window of %3 × %4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(window.width())
                            .arg(window.height())));
}

VANTILE_HOST_TEST_MAIN(TestHostRoomForDialog)
#include "tst_hostroomfordialog.moc"
