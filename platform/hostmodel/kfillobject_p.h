// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// Lets automation set a slide's background picture through its single method, working on the slide
// the base class identifies.
class KFillObject : public KSlidePartObject<KFillObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KFillObject> &dispatchTable();
    HRESULT userPicture(const KArguments &arguments, VARIANT *result);
};
