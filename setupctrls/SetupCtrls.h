#pragma once

// The board-setup control kit: everything a board description is made of.
#include "TRadioPanel.h"
#include "TTwoJumper.h"
