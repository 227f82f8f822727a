// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// The invisible areas of a slide that act on a click or on the pointer coming over them,
// placed in points from the slide's top left corner.
class KLinkAreasObject : public KSlidePartObject<KLinkAreasObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KLinkAreasObject> &dispatchTable();
    HRESULT count(VARIANT *result);
    HRESULT item(const KArguments &arguments, VARIANT *result);
    // A new area (left, top, width, height) that does nothing until its action is set.
    HRESULT add(const KArguments &arguments, VARIANT *result);
};
