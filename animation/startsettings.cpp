// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startsettings.h"

#include "design.h"
#include "shown.h"

#include <algorithm>
#include <array>

namespace StartSettings {

namespace {

using Design::SlowdownMax;
using Design::SlowdownMin;

// Pairs a setting's name, as a teacher types it, with the allowed values in Czech words, which go
// into the "may be …, not …" sentence.
struct Name
{
    std::string_view name;
    std::string_view allowed; // in words, for the message
};
// The only four names fromPairs accepts; any other name is counted as unknown. Lookup is an exact
// byte comparison, so "Posun" is unknown.
constexpr std::array<Name, 4> Names{{{"posun", "0 nebo 250"},
                                     {"kmitocet", "1 nebo 2"},
                                     {"zpomaleni", "celé číslo od 1 do 20"},
                                     {"zvuk", "0 nebo 1"}}};

// A whole number as the controls write it: no sign, no spaces, no
// leading zeros.
std::optional<int> slowdown(const std::string &value)
{
    // The size limit of two digits rejects long input before std::stoi sees it, so stoi cannot
    // overflow. The leading-zero test rejects "0" and "05" alike. For example, "7" passes, while
    // "07", "+7" and " 7" fail.
    if (value.empty() || value.size() > 2 || value[0] == '0'
        || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(value);
    // "25" has the right shape, so only this bound against the design limits can reject it.
    if (n < SlowdownMin || n > SlowdownMax)
        return std::nullopt;
    return n;
}

// %xx and '+' as an address writes them.
std::string decoded(std::string_view text)
{
    std::string out;
    // Gives a hex digit's value, in either case, or -1 for any other character.
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    // A '%' is decoded only when two hex digits follow it. Otherwise it is kept as typed: "%4" and
    // "%zz" pass through unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+')
            out += ' ';
        else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // For example, "%2B" gives 2*16+11 = 43, the byte for '+'. Bytes are appended one at a
            // time, so an encoded UTF-8 sequence is rebuilt byte by byte.
            out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            // Moves onto the second hex digit; the loop's ++i then steps past it.
            i += 2;
        } else
            out += text[i];
    }
    return out;
}


} // namespace

// Handles each pair in one of three ways. An unknown name is tallied. A repeat of a known name is
// noted once. A first occurrence is validated and, if valid, stored. Sentences for duplicates and
// bad values follow the input order; the unknown-name sentences come after all of them.
Parsed fromPairs(const std::vector<std::pair<std::string, std::string>> &pairs)
{
    Parsed p;
    // seen holds the known names met so far, and twice holds those met again. Each name enters
    // each list at most once.
    std::vector<std::string> seen, twice;
    std::vector<std::pair<std::string, int>> unknown;
    for (const auto &pair : pairs) {
        // Named, not bound: a lambda may not take a structured binding here.
        const std::string &name = pair.first, &value = pair.second;
        // known is used later for the allowed-values text in the error sentence.
        const auto known = std::find_if(Names.begin(), Names.end(), [&](const Name &n) { return n.name == name; });
        if (known == Names.end()) {
            // One sentence a name, however often it comes.
            const auto again = std::find_if(unknown.begin(), unknown.end(), [&](const auto &u) { return u.first == name; });
            if (again == unknown.end())
                unknown.emplace_back(name, 1);
            else
                ++again->second;
            continue;
        }
        // Later occurrences are not validated. However often a name repeats, it yields one
        // duplicate sentence.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            if (std::find(twice.begin(), twice.end(), name) == twice.end()) {
                twice.push_back(name);
                p.errors.push_back("Nastavení " + name + " je zadáno víckrát.");
            }
            continue;
        }
        seen.push_back(name);
        // known guarantees that the name is one of the four, so a false good always means that
        // name's value was rejected.
        bool good = false;
        if (name == "posun" && (value == "0" || value == "250"))
            good = true, p.posun = value;
        else if (name == "kmitocet" && (value == "1" || value == "2"))
            good = true, p.kmitocet = value;
        else if (name == "zpomaleni" && slowdown(value))
            good = true, p.zpomaleni = slowdown(value);
        else if (name == "zvuk" && (value == "0" || value == "1"))
            good = true, p.zvuk = value == "1";
        // For example, posun=5 gives a sentence naming "0 nebo 250" and the quoted "5".
        if (!good)
            p.errors.push_back("Nastavení " + name + " může být " + std::string(known->allowed) + ", ne " + Shown::quoted(value)
                               + ".");
    }
    // One sentence per unknown name, in order of first appearance, with a count when the name came
    // more than once: "x=1&x=2" gives a single sentence ending "(2×)".
    for (const auto &[name, times] : unknown)
        p.errors.push_back("Neznámé nastavení " + Shown::quoted(name) + (times > 1 ? " (" + std::to_string(times) + "×)" : "")
                           + "; Zrcadlo zná posun, kmitocet, zpomaleni a zvuk.");
    // Given more than once, none of its values counts.
    for (const std::string &name : twice) {
        // The first occurrence may already have stored a valid value, so it is cleared here. The
        // else branch means zvuk, because twice holds only known names.
        if (name == "posun")
            p.posun.reset();
        else if (name == "kmitocet")
            p.kmitocet.reset();
        else if (name == "zpomaleni")
            p.zpomaleni.reset();
        else
            p.zvuk.reset();
    }
    return p;
}

// Splits on '&', then each item at its first '='. An item without '=' gets an empty value, which
// every known name rejects. Empty items, such as those from "a=1&&b=2" or a trailing '&', are
// skipped.
Parsed fromQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        // When no '&' remains, find returns npos; min clamps it so the rest of the view becomes
        // the item.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view item = query.substr(0, end);
        // After the last item, end+1 can pass the end of the view. Clamping empties the view so
        // the loop stops.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (item.empty())
            continue;
        const std::size_t eq = std::min(item.find('='), item.size());
        // Decoding happens after the split, so an encoded "%26" or "%3D" stays inside its name or
        // value.
        pairs.emplace_back(decoded(item.substr(0, eq)), decoded(item.substr(std::min(eq + 1, item.size()))));
    }
    return fromPairs(pairs);
}

Parsed fromAddress(std::string_view search, std::string_view fragment)
{
    // The length is checked on the two parts together, before any parsing. Past the limit, no
    // setting is taken, and only this one sentence is returned.
    if (search.size() + fragment.size() > MaxAddress) {
        Parsed p;
        p.errors.push_back("Odkaz je příliš dlouhý (" + std::to_string(search.size() + fragment.size())
                           + " znaků); Zrcadlo z něj nic nepřevzalo.");
        return p;
    }
    // The query's sentences come first, then the fragment's.
    Parsed p = fromQuery(search);
    const Parsed after = fromQuery(fragment);
    p.errors.insert(p.errors.end(), after.errors.begin(), after.errors.end());
    // The fragment is the newer part of an address: where both name a
    // setting differently, it holds, and the difference is said.
    const auto merge = [&](auto &mine, const auto &theirs, std::string_view name, auto text) {
        // The fragment gave no usable value, because it was absent, invalid or repeated. The
        // query's value stands.
        if (!theirs)
            return;
        // For example, ?posun=0 with #posun=250 leaves "250" and adds a sentence. Equal values add
        // nothing.
        if (mine && *mine != *theirs)
            p.errors.push_back("Nastavení " + std::string(name) + " je za ? " + Shown::quoted(text(*mine)) + " a za # "
                               + Shown::quoted(text(*theirs)) + "; platí to za #.");
        mine = theirs;
    };
    const auto same = [](const std::string &v) { return v; };
    merge(p.posun, after.posun, "posun", same);
    merge(p.kmitocet, after.kmitocet, "kmitocet", same);
    // text turns each optional's value back into the form it was written in, for the message.
    merge(p.zpomaleni, after.zpomaleni, "zpomaleni", [](int v) { return std::to_string(v); });
    merge(p.zvuk, after.zvuk, "zvuk", [](bool v) { return std::string(v ? "1" : "0"); });
    return p;
}

std::string message(const Parsed &parsed)
{
    std::string said;
    // For example, with five errors and MostSentences at 2, two sentences are joined by spaces and
    // the other three are counted.
    for (std::size_t i = 0; i < parsed.errors.size() && i < MostSentences; ++i)
        said += (said.empty() ? "" : " ") + parsed.errors[i];
    if (parsed.errors.size() > MostSentences)
    {
        const std::size_t more = parsed.errors.size() - MostSentences;
        // Czech plural forms: the first for 1, the second for 2 to 4, and the third from 5 on.
        said += " A ještě " + std::to_string(more)
                + (more == 1 ? " další chyba." : more < 5 ? " další chyby." : " dalších chyb.");
    }
    // The sentence about default values is added only when something was said, so an error-free
    // Parsed gives an empty string.
    if (!said.empty())
        said += " Za chybná nastavení platí výchozí hodnoty.";
    return said;
}

// Holds only integers, so nothing needs encoding. zvuk is not part of the link.
std::string toQuery(int posun, int kmitocet, int zpomaleni)
{
    return "posun=" + std::to_string(posun) + "&kmitocet=" + std::to_string(kmitocet)
           + "&zpomaleni=" + std::to_string(zpomaleni);
}

} // namespace StartSettings
