#pragma once

#include "template/records/stored/UserData.h"
