// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kqrcodewidget.h"

#include "popupshadow.h"

#include <fittotext.h>
#include <kdpiscaling.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The folders hold the same pictures at normal and at double resolution.
QString closeButtonFolder()
{
    return dpiScaleFactor() >= 1.9 ? QStringLiteral("/vantile/2x/") : QStringLiteral("/vantile/customerserIcons/");
}

} // namespace

KQrCodeWidget::KQrCodeWidget(QWidget *parent)
    : QWidget(parent)
{
    initialize();
}

void KQrCodeWidget::init()
{
    resize(dpiScaledSize(160, 186));

    installPopupShadow(this, true);

    if (parentWidget())
        move(parentWidget()->rect().center() - rect().center());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *code = new QLabel(this);
    const QRect content = contentsRect();
    const int side = qMin(content.height(), content.width());
    code->setFixedSize(side, side);
    code->setObjectName(QStringLiteral("contact"));
    // A picture of the label's own rather than one of the style sheet's, so that screen
    // readers meet a named picture, not an empty text.
    code->setPixmap(QPixmap(QStringLiteral(":/vantile/customerserIcons/qrcode_customer_service.png")));
    code->setScaledContents(true);
    code->setAccessibleName(tr("Customer service contact code"));

    auto *close = new QPushButton(code);
    close->setObjectName(QStringLiteral("cardClose"));
    close->setFixedSize(dpiScaledSize(20, 20));
    close->setAccessibleName(tr("Close"));
    setFocusProxy(close);
    close->move(code->width() - close->width(), 0);
    // ":/" before a folder that starts with "/": the resource lookup reads "//" as one.
    close->setStyleSheet(QStringLiteral(".QPushButton {border: none;"
                                        "image: url(:/%1deleteItem.png);}"
                                        ".QPushButton:hover {image: url(:/%1deleteItem-hover.png);}"
                                        ".QPushButton:pressed {image: url(:/%1deleteItem-down.png);}")
                             .arg(closeButtonFolder()));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(code, 0, Qt::AlignHCenter);

    auto *explain = new QLabel(this);
    explain->setText(QObject::tr("scan it with wechat & get customer service"));
    explain->setObjectName(QStringLiteral("contact_explain"));
    layout->addWidget(explain, 0, Qt::AlignHCenter);
    layout->addStretch();
    // Wider where the caption of a language needs it, over the panel's middle still.
    growToContents(this);
    if (parentWidget())
        move(parentWidget()->rect().center() - rect().center());
}
