#pragma once

// Stored and compared as integers, so the values never change order.
enum class Language : int { EN, RU, TH, ES, PT, AR, ID, DE, FR, CN, JA, VI };

constexpr int kLanguageCount = 12;
