#include "platform/save/JsonReader.h"

#include "platform/core/Log.h"

namespace platform {

std::string JsonReader::Error::Message() const {
    const std::string where = member.empty() ? std::string("the document") : "member " + member;
    switch (kind) {
        case Kind::NotJson: return "not JSON text";
        case Kind::NotObject: return "the top level is not a JSON object";
        case Kind::OverLimit: return "the text " + detail;
        case Kind::MissingMember: return "missing " + where;
        case Kind::WrongType: return where + " has the wrong type";
    }
    return "unknown error";
}

JsonReader::Error JsonReader::ParseError(const BoundedJson::Result& parsed) {
    const bool overLimit = parsed.failure == BoundedJson::Failure::OverLimit;
    return Error{overLimit ? Error::Kind::OverLimit : Error::Kind::NotJson, {}, parsed.problem};
}

bool JsonReader::WrongType(const std::string& member, std::string_view expected) {
    if (state_.mode == Mode::Strict) {
        if (!state_.error) state_.error = Error{Error::Kind::WrongType, member, {}};
        return false;
    }
    ++state_.unusable;
    const std::string where = member.empty() ? std::string("the record") : "member " + member;
    const bool listElement = !member.empty() && member.back() == ']';
    Log::Error(Cat(state_.context, ": ", where, " is not ", expected,
                   listElement ? "; the list keeps its other elements" : "; keeping its first-run value"));
    return false;
}

}  // namespace platform
