/*
 * Holds the decisions made at start-up: asset size, language, visible region, ETC1 support and the
 * texts of the offline alert. The functions depend on their arguments and on constant tables
 * alone. For the language, the system list should pass through adjustSystemLanguages before
 * chooseLanguage, which shortens each code and looks it up among the supported ones.
 */
#include "gpuEX/asset/StartupChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace gpuEX::asset {

using platform::display::Rectangle;

// Expects the sizes in ascending order. With 320, 640 and 1280, a side of 500 gives 640, a side of
// 640 also gives 640, and 2000 gives 1280; without ETC1 the answer is 320 whatever the side.
double StartupChoice::chooseSize(double side, const std::vector<double>& sizes, bool noEtc1)
{
    if (sizes.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (noEtc1) {
        return sizes.front();
    }
    if (side >= sizes.back()) {
        return sizes.back();
    }
    for (double size : sizes) {
        if (size >= side) {
            return size;
        }
    }
    // For ordinary numbers the loop has already returned, since the last size is above the side
    // here. A NaN side fails every comparison and ends up with the last size.
    return sizes.back();
}

std::vector<std::string> StartupChoice::adjustSystemLanguages(std::vector<std::string> languages, bool iosOrMac)
{
    if (!iosOrMac) {
        return languages;
    }
    auto replaceFirst = [&languages](const std::string& from, const std::string& to) {
        auto found = std::find(languages.begin(), languages.end(), from);
        if (found != languages.end()) {
            *found = to;
        }
    };
    // Needed before shortLanguage, which would cut "zh-Hans" to "zh" and lose the script, whereas
    // "zh-CN" passes through whole. Only exact matches are replaced, so "zh-Hans-CN" stays as it
    // is.
    replaceFirst("zh-Hans", "zh-CN");
    replaceFirst("zh-Hant", "zh-TW");
    return languages;
}

std::string StartupChoice::shortLanguage(const std::string& code)
{
    if (code.size() <= 2 || code == "zh-CN" || code == "zh-TW" || code == "pt-PT") {
        return code;
    }
    // "en-US" becomes "en". A longer code without a hyphen stays whole, because find then returns
    // npos and substr takes everything.
    return code.substr(0, code.find('-'));
}

std::string StartupChoice::chooseLanguage(const std::optional<std::string>& requested,
                                          const std::vector<std::string>& systemLanguages,
                                          const std::vector<std::string>& langs, const std::string& langDefault)
{
    auto listed = [&langs](const std::string& code) { return std::find(langs.begin(), langs.end(), code) != langs.end(); };
    // The requested code is compared as given, without shortening: "en-US" does not match a listed
    // "en".
    if (requested && !requested->empty() && listed(*requested)) {
        return *requested;
    }
    // The order of the system list decides. With "fr-CA" then "de-DE" and only "en" and "de"
    // listed, "fr" is passed over and "de" is returned.
    for (const auto& language : systemLanguages) {
        std::string code = shortLanguage(language);
        if (listed(code)) {
            return code;
        }
    }
    // Returned without checking that it is in langs.
    return langDefault;
}

Rectangle StartupChoice::contentRect(const std::string& base, double designWidth, double designHeight,
                                     const Rectangle& fullScreen)
{
    // Base "w" fits the width. A 1000 by 600 design on a 2000 by 1000 screen has ratio 0.5, so the
    // screen shows a height of 500, starting at y = 50.
    if (base == "w") {
        double ratio = designWidth / fullScreen.width;
        double height = fullScreen.height * ratio;
        return {0, (designHeight - height) / 2, designWidth, height};
    }
    // Any other base fits the height. The same screen has ratio 0.6 and shows a width of 1200 from
    // x = -100; a negative offset means that the screen reaches beyond the design area. The screen
    // side used as divisor must not be zero.
    double ratio = designHeight / fullScreen.height;
    double width = fullScreen.width * ratio;
    return {(designWidth - width) / 2, 0, width, designHeight};
}

bool StartupChoice::isNoEtc1Device(const std::string& product)
{
    // Built once, on the first call. The whole name must match, including case and spaces.
    static const std::set<std::string> devices = {
        "Galaxy Nexus", "SGH-I717M", "GT-N7005", "SHV-E160K", "SGH-I717R", "SGH-I717", "GT-N7000", "SGH-I717D",
        "SGH-T879", "GT-I9228", "GT-I9220", "SCH-i889", "SC-05D", "Galaxy Tab 10.1", "SC-01D", "GT-P7500D",
        "GT-P7511", "p4notelteskt", "p3", "GT-P7501", "SHW-M380K", "p4notelte", "SGH-T859", "SHW-M380W",
        "p4noteltevzw", "GT-P7503", "p4noterfktt", "SCH-I905", "GT-P7500", "SHW-M380S", "p4notelteusc",
        "SHW-M300W", "GT-P7510", "EeePad Slider SL101", "SL101", "ETBW11AA", "ASUS Transformer AiO P1801",
        "P1801-T", "TF700T", "TF101-WiMAX", "ASUS Transformer Pad TF300T", "TF300T", "Dell Streak 7", "streak7",
        "Dell Streak 10 Pro", "Streak10Pro", "Nexus S", "crespo", "crespo4g", "Nexus 7", "tilapia", "toro",
        "grouper", "KM-S300", "s300", "KM-S220", "s220", "KM-S220H", "s220H", "KM-S200", "s200", "Optimus Pad",
        "lu6900", "v901tr", "LG-P920", "cosmo_454-XXX", "cosmo_BAL-XXX", "cosmo_MOR-XXX", "cosmo_EUR-XXX", "v900",
        "Optimus Vu", "lge_325_skt", "cosmo_525-05", "Optimus Q2", "bssq", "Optimus 2X", "p990", "cosmo_VDF-XXX",
        "cosmo_268-06", "cosmo_ESA-XXX", "cosmo_CIS-XXX", "LG-SU660", "star_450-05", "p999", "Optimus LTE",
        "lgp935", "batman_lgu", "LG optimus LTE2", "d1lkt", "v900asia", "l06c", "v901ar", "cosmo_466-92", "i_skt",
        "L-05D", "l_dcm", "cosmo_MEA-XXX"};
    return devices.contains(product);
}

StartupChoice::AlertTexts StartupChoice::notConnectedTexts(const std::string& language)
{
    static const std::map<std::string, AlertTexts> texts = {
        {"kr", {"알림", "네트워크에 접속되어 있지 않습니다. 네트워크를 확인하시고 다시 시도해 주세요.", "예"}},
        {"zh-CN", {"警惕", "网络连接失败。请确认网络后，稍后再重试。", "是"}},
        {"zh-TW", {"警惕", "現在無法連線到網路。請確認網路連線狀態後再重新連線。", "是"}},
        {"ru", {"Оповещение", "Вы не подключены к сети. Проверьте сетевое подключение и повторите попытку.", "да"}},
        {"ja", {"警告", "現在ネットワークに接続されていません。ネットワーク接続を確認してからもう一度再実行してください。", "はい"}},
        {"de",
         {"Benachrichtigung",
          "Du bist nicht mit einem Netzwerk verbunden. \n\nBitte überprüfe deine Netzwerkverbindung und versuche es erneut.",
          "Ja"}},
        {"it", {"Alert", "Non si è connessi a una rete. Controllare la connessione alla rete e riprovare.", "Sì"}},
        {"en", {"Alert", "You are not connected to a network. Please check your network connection, and try again.", "Yes"}},
        {"fr",
         {"alerter", "Vous n'êtes pas connecté à un réseau. Veuillez vérifier la connexion de votre réseau et réessayez.",
          "Oui"}},
    };
    // "ko" is the language code of Korean, which the table keeps under "kr"; every other language reads English,
    // so the alert is never blank.
    auto found = texts.find(language == "ko" ? "kr" : language);
    // The "en" entry must stay in the table, as at throws when its key is absent.
    return found == texts.end() ? texts.at("en") : found->second;
}

std::vector<std::string> StartupChoice::split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes the end of the text, where substr still gives an empty part. "a, b,"
    // yields "a" and "b", then an empty last part that is dropped; start becomes 6, past the
    // length of 5, and the loop ends.
    while (start <= text.size()) {
        auto end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string part = text.substr(start, end - start);
        auto first = part.find_first_not_of(" \t\r\n");
        // A part of nothing but blanks is left out, and the others lose blanks at both ends but
        // keep those inside.
        if (first != std::string::npos) {
            part = part.substr(first, part.find_last_not_of(" \t\r\n") - first + 1);
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace gpuEX::asset
