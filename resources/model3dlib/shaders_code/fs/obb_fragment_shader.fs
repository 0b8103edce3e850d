#version 330 core

in vec3 frameColor;
out vec4 FragColor;

void main()
{
    FragColor = vec4(frameColor, 1.0);
}
