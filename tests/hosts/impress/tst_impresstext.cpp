// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kimpresstext.h>

#include <QtTest>

// Without a QCoreApplication, as in LibreOffice under its GTK interface: the extension
// still tells the user why the dialog cannot open in the user's language.
class TestImpressText : public QObject
{
    Q_OBJECT

private slots:
    void readsTheUsersLanguage_data();
    void readsTheUsersLanguage();
};

void TestImpressText::readsTheUsersLanguage_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("message box title") << QByteArray("KImpressHost") << QByteArray("Export to picture presentation")
                                       << QStringLiteral("输出为图片型PPT");
    // The %1 stays in the translated text, as filling it in is left to the caller.
    QTest::newRow("companion message") << QByteArray("KCompanionLink")
                                       << QByteArray("The picture presentation dialog cannot open: %1")
                                       << QStringLiteral("图片型PPT对话框无法打开：%1");
    QTest::newRow("sign-in box") << QByteArray("KImpressAccount") << QByteArray("Sign in") << QStringLiteral("登录");
    // "Sign in" is translated under KImpressAccount in the row above but not under KImpressHost:
    // the context is part of the lookup, and a text not found comes back as its source.
    QTest::newRow("a text of another context") << QByteArray("KImpressHost") << QByteArray("Sign in")
                                               << QStringLiteral("Sign in");
}

void TestImpressText::readsTheUsersLanguage()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    // Fails if an application object ever exists here, since the test would then no longer show
    // that translating works without one.
    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(KImpressText::translate(context.constData(), source.constData()), expected);
}

// Written out because Qt Test's own main macros create an application object. The language is set
// before the first text is looked up, so the result does not depend on the system's.
int main(int argc, char **argv)
{
    qputenv("VANTILE_UI_LANGUAGE", "zh_CN");
    TestImpressText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_impresstext.moc"
