#pragma once

// The board-setup control kit: everything a board description is made of.
#include "setupctrls/TBoardHighlight.h"
#include "setupctrls/TBoardImage.h"
#include "setupctrls/TRadioPanel.h"
#include "setupctrls/TSetupSupporter.h"
#include "setupctrls/TTwoJumper.h"
