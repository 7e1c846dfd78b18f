#pragma once
// A template written in a test as content text, compiled as the content
// build compiles a template file and added to the resources.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"

namespace testing_support {

/// The template of `yaml`, known to the resources as `name`; text that
/// does not read fails the test.
inline engine::Ref<engine::Template> AddTemplate(const std::string& yaml, const std::string& name) {
    engine::ContentNode root;
    engine::YamlError error;
    EXPECT_TRUE(engine::YamlReader::ReadText(yaml, name + ".yaml", root, error)) << error.message;
    engine::Asset* a = engine::Resources::Add(engine::TemplateCompiler::CompileTemplate(root, name), name);
    return engine::Ref<engine::Template>(dynamic_cast<engine::Template*>(a));
}

}  // namespace testing_support
