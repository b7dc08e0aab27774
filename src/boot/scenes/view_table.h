#pragma once

#include "app/views/view_templates.h"

namespace tessaro {

/// The template behind every name that a view entity can ask for.
ViewTemplates::Table ViewTable();

}  // namespace tessaro
