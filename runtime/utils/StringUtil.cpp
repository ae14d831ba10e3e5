#include "runtime/utils/StringUtil.h"

#include <vector>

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
    // Where each UTF-8 character begins: the cuts fall between characters, never inside one.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at == 0 || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            starts.push_back(at);
        }
    }
    if (starts.size() < 4) {
        return text;
    }
    // Groups of three from the right; the leftmost group may be shorter. Characters are counted, not digits.
    std::size_t head = starts.size() % 3;
    if (head == 0) {
        head = 3;
    }
    std::string result = text.substr(0, starts[head]);
    for (std::size_t group = head; group < starts.size(); group += 3) {
        std::size_t from = starts[group];
        std::size_t to = group + 3 < starts.size() ? starts[group + 3] : text.size();
        result += "," + text.substr(from, to - from);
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
