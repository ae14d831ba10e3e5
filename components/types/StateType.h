/*
 * Fixes the labels that SkinStyle writes into its state records and that then name the frames of
 * the composed clip.
 */
#pragma once

#include <string>

namespace components::types {

// The state labels of skin frames.
struct StateType final {
    static inline const std::string DISABLED = "disabled";
    static inline const std::string DOWN = "down";
    static inline const std::string OVER = "over";
    // The selected labels are two words with a blank, unlike property names such as
    // selectedDisabledSkin.
    static inline const std::string SELECTED_DISABLED = "selected disabled";
    static inline const std::string SELECTED_DOWN = "selected down";
    static inline const std::string SELECTED_OVER = "selected over";
    static inline const std::string SELECTED_UP = "selected up";
    static inline const std::string UP = "up";
};

}  // namespace components::types
