#pragma once

// All that a view is made of.
#include "engine/View.h"
#include "engine/controls/Bar.h"
#include "engine/controls/Button.h"
#include "engine/controls/Chart.h"
#include "engine/controls/Group.h"
#include "engine/controls/Image.h"
#include "engine/controls/Input.h"
#include "engine/controls/Layer.h"
#include "engine/controls/List.h"
#include "engine/controls/Text.h"
#include "engine/controls/Value.h"
