#pragma once
// The Direct3D-style drawing interface of the game code, in one include.

#include "windows_layer/facade_context.h"
#include "windows_layer/key_translation.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"
#include "windows_layer/unknown.h"
#include "windows_layer/value_types.h"
