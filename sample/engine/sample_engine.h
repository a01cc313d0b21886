#pragma once

// An in-memory report engine: it computes nothing, and hands out what it was described with.
//
//     const auto page = MakePage({.sections = {{.height = 300, .objects = {
//         Text({.text = L"Total", .font = {.bold = true}}),
//         Number({.at = {.left = 1500}, .text = L"1,234.00"}, {.outerLeft = {L"$"}}),
//     }}}});
//
// Every member of a description has a default, and those that are given must come in the order of their declaration.
// What is built can be read by several threads at once. The folder base/ is only for adding kinds of objects.

#include "engine/contexts.h"
#include "engine/drawing.h"
#include "engine/faults.h"
#include "engine/fields.h"
#include "engine/grids.h"
#include "engine/group_tree.h"
#include "engine/logon_prompt.h"
#include "engine/page.h"
#include "engine/parameter_prompt.h"
#include "engine/pictures.h"
#include "engine/property_bag.h"
#include "engine/search_results.h"
#include "engine/subreports.h"
#include "engine/text.h"
#include "engine/toolbar.h"
