#pragma once

// All that a view's template is written with. The builders expect a tree that is still being built, so that a widget
// is complete before its first step: at any other time, call them inside `Object::Instantiate`.

#include "ui/localization/localization.h"
#include "ui/templates/content_builders.h"
#include "ui/templates/control_builders.h"
#include "ui/templates/highlight_builders.h"
#include "ui/templates/layout_builders.h"
#include "ui/templates/page_frames.h"
#include "ui/templates/sizes.h"
