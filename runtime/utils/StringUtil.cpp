#include "runtime/utils/StringUtil.h"

namespace runtime::utils {

std::string StringUtil::getServerURL(const std::string& url)
{
    if (url.empty() || url.back() == '/') {
        return url;
    }
    return url + "/";
}

std::string StringUtil::setColon(const platform::core::Value& value)
{
    if (value.isNullish()) {
        return "0";
    }
    std::string text = value.toText();
    if (text.size() < 4) {
        return text;
    }
    // Groups of three from the right; the leftmost group may be shorter. Characters are counted, not digits.
    std::string result;
    std::size_t head = text.size() % 3;
    if (head == 0) {
        head = 3;
    }
    result = text.substr(0, head);
    for (std::size_t at = head; at < text.size(); at += 3) {
        result += "," + text.substr(at, 3);
    }
    return result;
}

std::string StringUtil::getClassName(const platform::core::Value& value)
{
    std::string text = value.toText();
    static const std::string word = " object ";
    auto at = text.find(word);
    if (at != std::string::npos) {
        text.erase(at, word.size());
    }
    return text;
}

}  // namespace runtime::utils
