// The journal takes the document links from the documents' own module.
export * from '../../documents/liens';
