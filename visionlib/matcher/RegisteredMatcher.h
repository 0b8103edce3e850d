#pragma once

#include "matcher/Pattern_Matching/PatternMatcher.h"

#include <QObject>

// The window's pattern matcher as a registry entry: the registry holds
// objects, and the matcher itself is a plain class. The worker finds it as
// ObjectRegistry::find<RegisteredMatcher>("template_matching")->matcher.
class RegisteredMatcher : public QObject
{
    Q_OBJECT
public:
    explicit RegisteredMatcher(const template_matching::MatcherConfig &config, QObject *parent = nullptr)
        : QObject(parent)
        , matcher(config)
    {
    }

    template_matching::PatternMatcher matcher;
};
