#pragma once

enum class ELangguage { EN = 0, JA = 1 };

// A reminder text's language. Nothing reads it.
class LanguageAndContent {
public:
    ELangguage code = ELangguage::EN;
};
