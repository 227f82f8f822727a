// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QVector>

// A PDF file of `objects`, numbered from 1 with the catalogue first, with the header, the
// cross-reference table and the trailer a reader needs, as bytes.
QByteArray pdfOfObjects(const QVector<QByteArray> &objects);
