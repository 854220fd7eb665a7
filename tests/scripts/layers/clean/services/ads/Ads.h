#pragma once

#include "template/records/UserData.h"
