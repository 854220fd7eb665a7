#pragma once

// The template's language list; nothing reads it.
enum class ELangguage { EN = 0, JA = 1 };
