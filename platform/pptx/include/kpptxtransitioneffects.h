// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QString>
#include <QVector>

class QXmlStreamAttributes;

// The standard entry effects of a slide, each variant (direction, orientation, spokes)
// one code from 1 on. Every reader of the format knows these; newer effects of one
// program are not among them.
class KPptxTransitionEffects
{
public:
    static bool isEffect(int code);
    // The code of a standard effect element (its local name, such as "push", and its
    // attributes); 0 when the name is not a standard effect. Unknown attribute values
    // count as the effect's default.
    static int code(const QString &element, const QXmlStreamAttributes &attributes);
    // The element of a valid code and those of its attributes that differ from their
    // defaults; an empty name for any other code.
    static QString element(int code, QVector<QPair<QString, QString>> *attributes);
    // The usual duration of an effect at the named speed ("fast", "med", "slow"), and the
    // speed whose duration is nearest to one.
    static int speedDurationMs(const QString &speed);
    static QString nearestSpeed(int durationMs);
};
